#pragma once

#include "app/charts/AudiogramMark.h"

#include <QWidget>

#include <vector>

// An audiogram drawn as audiologists draw it: frequency on a log axis from 250 to 8000 Hz along
// the top, hearing level from -10 to 120 dB downwards, one octave as wide as 20 dB is high. Each
// ear's thresholds of one conduction path are joined by a line, shadows by a faint dotted one;
// a legend names the symbols. A disabled chart draws everything grey.
class AudiogramChart final : public QWidget {
    Q_OBJECT
public:
    explicit AudiogramChart(QWidget* Parent = nullptr);

    void SetMarks(std::vector<AudiogramMark> Marks);
    const std::vector<AudiogramMark>& Marks() const { return m_Marks; }

    // Where a frequency and a level lie on the widget at its present size.
    QPointF PointOf(double Frequency, double Level) const;
    // The area of the grid, -10 to 120 dB and 250 to 8000 Hz, and the framed area around it
    // that holds every symbol whole, clear of the axis labels.
    QRectF PlotArea() const;
    QRectF FrameArea() const;
    // The legend's lines, as drawn beside the grid.
    QStringList Legend() const;
    // Where a mark's symbol stands at the present size, and the half-size of the symbols.
    QPointF SymbolCentre(const AudiogramMark& Mark) const;
    double SymbolRadius() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    struct Geometry;
    Geometry Layout() const;
    double LegendWidth() const;

    std::vector<AudiogramMark> m_Marks;
};

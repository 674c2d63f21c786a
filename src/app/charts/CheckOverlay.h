#pragma once

#include "audiogram/AudiogramCheck.h"

#include <QWidget>

#include <optional>

class AudiogramChart;

// Drawn over an audiogram chart of a trainee's points: the selected point ringed, and after a
// check each point's mark beside it (with the ear threshold it should show, where that may be
// shown) and a question mark where a required point is missing. A click on the chart selects the
// point under it.
class CheckOverlay final : public QWidget {
    Q_OBJECT
public:
    // Covers Chart, whose marks must be those of the points shown here, in the same order.
    explicit CheckOverlay(AudiogramChart& Chart);

    void Show(const TraineeAudiogram& Audiogram, std::optional<PointPlace> Selected,
              std::optional<AudiogramCheck::Result> Check);

    // The point whose symbol lies at Position (in the chart's coordinates), if any.
    std::optional<PointPlace> PointAt(QPointF Position) const;

signals:
    // A click on the chart: the point under it, or none.
    void clicked(std::optional<PointPlace> Point);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;

private:
    void PaintMark(QPainter& Painter, const AudiogramCheck::PointMark& Mark) const;
    void PaintMissing(QPainter& Painter, const PointPlace& Place) const;

    AudiogramChart& m_Chart;
    TraineeAudiogram m_Audiogram;
    std::optional<PointPlace> m_Selected;
    std::optional<AudiogramCheck::Result> m_Check;
};

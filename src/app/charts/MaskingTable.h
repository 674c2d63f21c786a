#pragma once

#include "audiogram/TraineeAudiogram.h"
#include "patient/modSim.h"

#include <QString>
#include <QWidget>

#include <array>
#include <vector>

// The masking levels under the chart, as audiologists tabulate them: a row per ear and conduction,
// a column per grid frequency and per other frequency the audiogram holds (750 and 1500 Hz), the
// noise level on the other ear where a point was masked. It is painted as one widget: an item
// view costs the window's start more than the rest of its dock.
class MaskingTable final : public QWidget {
    Q_OBJECT
public:
    static constexpr int RowCount = 4;

    explicit MaskingTable(QWidget* Parent = nullptr);

    void Show(const TraineeAudiogram& Audiogram);

    // The frequency of each column, low to high.
    const std::vector<std::int16_t>& Frequencies() const { return m_Frequencies; }
    // The text shown in a cell: the masking level, or empty.
    QString Cell(int Row, int Column) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    struct Geometry {
        int HeaderWidth;  // the row captions' column
        int HeaderHeight; // the frequency captions' row
        int RowHeight;
    };
    Geometry Measure() const;
    QRect CellRect(const Geometry& Sizes, int Row, int Column) const;

    int ColumnCount() const { return static_cast<int>(m_Frequencies.size()); }

    std::vector<std::int16_t> m_Frequencies;
    std::vector<std::array<QString, RowCount>> m_Cells; // by column
};

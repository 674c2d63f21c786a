#pragma once

#include "audiogram/TraineeAudiogram.h"

#include <QTableWidget>

// The masking levels under the chart, as audiologists tabulate them: a row per ear and conduction,
// a column per grid frequency, the noise level on the other ear where a point was masked.
class MaskingTable final : public QTableWidget {
    Q_OBJECT
public:
    explicit MaskingTable(QWidget* Parent = nullptr);

    void Show(const TraineeAudiogram& Audiogram);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

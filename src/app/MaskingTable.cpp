/*
 * Shows a read-only table with four rows (ear by conduction, from Rows) and one column per modSim
 * grid frequency. The constructor fills every cell with an empty item once. Show then looks up
 * each cell's place in the trainee audiogram and writes the masking level or clears the text. The
 * size hints are built from the header sizes, so the layout gives the table exactly its rows
 * without scroll bars.
 */
#include "app/MaskingTable.h"

#include "app/AudiogramSymbols.h"
#include "patient/modSim.h"

#include <QHeaderView>

#include <array>

namespace {

// Ear is the value passed to AudiogramSymbols::EarColour and PointPlace; in Rows, 1 is captioned
// right and 0 left.
struct Row {
    std::int16_t Ear;
    Conduction Kind;
    const char* Caption;
};

// Right ear first, as on the chart's legend.
constexpr std::array<Row, 4> Rows{{{1, Conduction::Air, "Right air"},
                                   {1, Conduction::Bone, "Right bone"},
                                   {0, Conduction::Air, "Left air"},
                                   {0, Conduction::Bone, "Left bone"}}};

// For example, 1500 gives "1.5k", 8000 gives "8k" and 250 stays "250".
QString FrequencyCaption(std::int16_t Frequency) {
    return Frequency >= 1000 ? QString("%1k").arg(Frequency / 1000.0) : QString::number(Frequency);
}

} // namespace

MaskingTable::MaskingTable(QWidget* Parent) : QTableWidget(Rows.size(), modSim::GridSize, Parent) {
    setObjectName("AudiogramMaskingTable");
    setToolTip("Masking noise level (dB HL) on the other ear for each masked point");
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Each column is at least wide enough for "120" plus 8 pixels.
    horizontalHeader()->setMinimumSectionSize(fontMetrics().horizontalAdvance("120") + 8);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setFixedHeight(fontMetrics().height() + 6);
    QStringList rowCaptions;
    for (const Row& row : Rows) {
        rowCaptions << row.Caption;
    }
    setVerticalHeaderLabels(rowCaptions);
    QStringList columnCaptions;
    for (std::int16_t index = 0; index < modSim::GridSize; ++index) {
        columnCaptions << FrequencyCaption(modSim::IndexToFrequency(index));
    }
    setHorizontalHeaderLabels(columnCaptions);
    // Items exist for every cell, so Show can set text without checking for missing items.
    for (int row = 0; row < rowCount(); ++row) {
        verticalHeaderItem(row)->setForeground(AudiogramSymbols::EarColour(Rows[row].Ear));
        for (int column = 0; column < columnCount(); ++column) {
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignCenter);
            setItem(row, column, cell);
        }
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MaskingTable::Show(const TraineeAudiogram& Audiogram) {
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            // A column maps back to its frequency through IndexToFrequency, the same mapping that
            // made the column captions.
            const PointPlace place{Rows[row].Ear, Rows[row].Kind,
                                   modSim::IndexToFrequency(static_cast<std::int16_t>(column))};
            const AudiogramPoint* point = Audiogram.Find(place);
            // An empty text replaces the old value when the point is absent or unmasked, so
            // nothing stale stays from an earlier audiogram.
            item(row, column)
                ->setText(point && point->Masking ? QString::number(point->Masking->Level)
                                                  : QString());
        }
    }
}

// The height is the header, plus the fixed row height times four, plus both frame edges; the width
// gives each column its minimum section size.
QSize MaskingTable::sizeHint() const {
    const int height = horizontalHeader()->sizeHint().height() +
                       verticalHeader()->defaultSectionSize() * rowCount() + 2 * frameWidth();
    const int width = verticalHeader()->sizeHint().width() +
                      horizontalHeader()->minimumSectionSize() * columnCount() + 2 * frameWidth();
    return {width, height};
}

QSize MaskingTable::minimumSizeHint() const {
    // With the fixed vertical size policy, this keeps the layout from squeezing rows out of view.
    return sizeHint();
}

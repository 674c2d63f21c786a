/*
 * Paints the masking levels under the chart as a grid. The rows are fixed: right air, right bone,
 * left air, left bone. The columns are the grid frequencies plus any other frequency the shown
 * audiogram holds. Show rebuilds the columns and the cell texts and sets the accessible
 * description. Measure and CellRect give the geometry that paintEvent and sizeHint share. Cells
 * are stored by column, then row.
 */
#include "app/charts/MaskingTable.h"

#include "app/charts/AudiogramSymbols.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

struct Row {
    ::Ear Ear;
    Conduction Kind;
    const char* Caption;
};

// Right ear first, as on the chart's legend.
constexpr std::array<Row, MaskingTable::RowCount> Rows{
    {{Ear::Right, Conduction::Air, "Right air"},
     {Ear::Right, Conduction::Bone, "Right bone"},
     {Ear::Left, Conduction::Air, "Left air"},
     {Ear::Left, Conduction::Bone, "Left bone"}}};

// Frequencies of 1000 Hz and up are written in kHz with the shortest decimal form: 1500 gives
// "1.5k" and 2000 gives "2k". Lower ones stay in Hz, so 750 gives "750".
QString FrequencyCaption(std::int16_t Frequency) {
    return Frequency >= 1000 ? QString("%1k").arg(Frequency / 1000.0) : QString::number(Frequency);
}

std::vector<std::int16_t> GridFrequencies() {
    return {modSim::GridFrequencies.begin(), modSim::GridFrequencies.end()};
}

constexpr int CellPadding = 4;

} // namespace

MaskingTable::MaskingTable(QWidget* Parent)
    : QWidget(Parent), m_Frequencies(GridFrequencies()), m_Cells(m_Frequencies.size()) {
    setObjectName("AudiogramMaskingTable");
    setToolTip("Masking noise level (dB HL) on the other ear for each masked point");
    setAccessibleName("Masking levels");
    setAccessibleDescription("No masked points");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MaskingTable::Show(const TraineeAudiogram& Audiogram) {
    std::vector<std::int16_t> frequencies = GridFrequencies();
    for (const AudiogramPoint& point : Audiogram.Points()) {
        if (std::find(frequencies.begin(), frequencies.end(), point.Frequency) ==
            frequencies.end()) {
            // Inserting at the upper bound keeps the list in its order, so an extra frequency such
            // as 750 Hz lands between its neighbours.
            frequencies.insert(std::upper_bound(frequencies.begin(), frequencies.end(),
                                                point.Frequency),
                               point.Frequency);
        }
    }
    // The size hint depends on the column count, so the layout is told only when the columns
    // actually change.
    if (frequencies != m_Frequencies) {
        m_Frequencies = std::move(frequencies);
        updateGeometry();
    }
    // Every cell is cleared first, so a point masked in an earlier audiogram leaves no stale level
    // behind.
    m_Cells.assign(m_Frequencies.size(), {});
    QStringList masked;
    for (int row = 0; row < RowCount; ++row) {
        for (int column = 0; column < ColumnCount(); ++column) {
            const PointPlace place{Rows[row].Ear, Rows[row].Kind,
                                   m_Frequencies[static_cast<std::size_t>(column)]};
            const AudiogramPoint* point = Audiogram.Find(place);
            QString& cell = m_Cells[static_cast<std::size_t>(column)][row];
            // A cell holds the masking level only where the audiogram has a point at that place
            // and that point carries masking. Otherwise it is empty.
            cell = point && point->Masking ? QString::number(point->Masking->Level) : QString();
            if (!cell.isEmpty()) {
                masked << QString("%1 at %2 Hz: %3 dB")
                              .arg(Rows[row].Caption)
                              .arg(place.Frequency)
                              .arg(cell);
            }
        }
    }
    // Screen readers get every masked cell as one sentence, or "No masked points" when there is
    // none.
    setAccessibleDescription(masked.isEmpty() ? QString("No masked points") : masked.join("; "));
    update();
}

QString MaskingTable::Cell(int Row, int Column) const {
    // Uses at(), so a row or column out of range throws instead of reading past the vectors.
    return m_Cells.at(static_cast<std::size_t>(Column)).at(static_cast<std::size_t>(Row));
}

MaskingTable::Geometry MaskingTable::Measure() const {
    const QFontMetrics metrics = fontMetrics();
    int headerWidth = 0;
    for (const Row& row : Rows) {
        headerWidth = std::max(headerWidth, metrics.horizontalAdvance(row.Caption));
    }
    // The frequency header row is as tall as a body row, and the caption column fits the widest
    // row caption plus padding.
    const int rowHeight = metrics.height() + 2 * CellPadding - 2;
    return {headerWidth + 2 * CellPadding, rowHeight, rowHeight};
}

// Row or Column −1 selects the caption row or column. Positions use integer division of the shared
// width, so the last column ends exactly at the widget's right edge. With width 500, captions 100
// and 8 columns, column 0 spans 100 to 150.
QRect MaskingTable::CellRect(const Geometry& Sizes, int Row, int Column) const {
    // Frequency columns share what the row captions leave, the last taking the remainder.
    const int columnsWidth = width() - Sizes.HeaderWidth;
    const int left = Sizes.HeaderWidth + columnsWidth * Column / ColumnCount();
    const int right = Sizes.HeaderWidth + columnsWidth * (Column + 1) / ColumnCount();
    const int top = Sizes.HeaderHeight + Sizes.RowHeight * Row;
    return Column < 0 ? QRect(0, top, Sizes.HeaderWidth, Sizes.RowHeight)
                      : QRect(left, Row < 0 ? 0 : top, right - left,
                              Row < 0 ? Sizes.HeaderHeight : Sizes.RowHeight);
}

QSize MaskingTable::sizeHint() const {
    const Geometry sizes = Measure();
    // Each column is hinted wide enough for a three-digit level with padding.
    const int columnWidth = fontMetrics().horizontalAdvance("120") + 2 * CellPadding;
    return {sizes.HeaderWidth + columnWidth * ColumnCount() + 1,
            sizes.HeaderHeight + sizes.RowHeight * RowCount + 1};
}

// The table asks for its full hinted size as its minimum, so no column is squeezed below a
// three-digit level.
QSize MaskingTable::minimumSizeHint() const {
    return sizeHint();
}

void MaskingTable::paintEvent(QPaintEvent*) {
    const Geometry sizes = Measure();
    QPainter painter(this);
    const QPalette& colours = palette();
    QStyleOption option;
    option.initFrom(this);
    const QColor grid = QColor::fromRgba(
        static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const QRect table(0, 0, width(), sizes.HeaderHeight + sizes.RowHeight * RowCount);

    // Captions on the button colour, cells on the base colour, as item views draw them.
    painter.fillRect(table, colours.button());
    painter.fillRect(QRect(sizes.HeaderWidth, sizes.HeaderHeight, width() - sizes.HeaderWidth,
                           sizes.RowHeight * RowCount),
                     colours.base());
    // A zero-width pen is cosmetic and draws one device pixel at every scale.
    painter.setPen(QPen(grid, 0)); // one device pixel at every scale
    // Starting at −1 also draws the line between the caption column and the first frequency.
    for (int column = -1; column < ColumnCount(); ++column) {
        const QRect header = CellRect(sizes, -1, column);
        painter.drawLine(header.topRight(), QPoint(header.right(), table.bottom()));
    }
    for (int row = -1; row < RowCount; ++row) {
        const QRect caption = CellRect(sizes, row, -1);
        painter.drawLine(QPoint(0, caption.bottom()), QPoint(table.right(), caption.bottom()));
    }
    // The frame is shrunk by one pixel so its right and bottom edges fall inside the widget.
    painter.drawRect(table.adjusted(0, 0, -1, -1));

    painter.setPen(colours.color(QPalette::ButtonText));
    for (int column = 0; column < ColumnCount(); ++column) {
        painter.drawText(CellRect(sizes, -1, column), Qt::AlignCenter,
                         FrequencyCaption(m_Frequencies[static_cast<std::size_t>(column)]));
    }
    for (int row = 0; row < RowCount; ++row) {
        painter.setPen(AudiogramSymbols::EarColour(Rows[row].Ear));
        painter.drawText(CellRect(sizes, row, -1).adjusted(CellPadding, 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignVCenter, Rows[row].Caption);
    }
    painter.setPen(colours.color(QPalette::Text));
    for (int row = 0; row < RowCount; ++row) {
        for (int column = 0; column < ColumnCount(); ++column) {
            const QString& cell = m_Cells[static_cast<std::size_t>(column)][row];
            if (!cell.isEmpty()) {
                painter.drawText(CellRect(sizes, row, column), Qt::AlignCenter, cell);
            }
        }
    }
}

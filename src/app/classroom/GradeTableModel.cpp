/*
 * Backs the gradebook table: Show keeps only the graded rows and resets the model, data answers
 * per column for the display, sort and alignment roles, and headerData gives the column titles.
 * The display role gives formatted text while SortRole gives the raw values, so a proxy sorting by
 * SortRole orders marks and counts as numbers and dates as dates. Any other role, and any invalid
 * index, yields an empty variant.
 */
#include "app/classroom/GradeTableModel.h"

#include "classroom/GradeCsv.h"

namespace {

// Must follow the Column enum's order; the static_assert checks only that the counts agree.
constexpr const char* Headings[] = {
    "Trainee",           "Patient", "Code",  "Date",    "Time",    "Accuracy", "Procedure",
    "Correct",           "Close",   "Wrong", "Masking", "Missing", "Findings", "Stenger",
    "Findings in short", "File"};
static_assert(std::size(Headings) == GradeTableModel::Columns);

QString Percent(const std::optional<int>& Mark) {
    // A missing mark shows as "-", a present one as e.g. "85%".
    return Mark ? QString("%1%").arg(*Mark) : QString("-");
}

QVariant Value(const std::optional<int>& Mark) {
    return Mark ? QVariant(*Mark) : QVariant(-1); // no mark sorts below every mark
}

QString Text(const std::string& Text) {
    return QString::fromStdString(Text);
}

} // namespace

void GradeTableModel::Show(const std::vector<GradeRow>& Rows, const std::filesystem::path& Folder) {
    beginResetModel();
    m_Rows.clear();
    // Ungraded rows are dropped here; the gradebook window lists them in its own table.
    std::ranges::copy_if(Rows, std::back_inserter(m_Rows), &GradeRow::Graded);
    m_Folder = Folder;
    endResetModel();
}

int GradeTableModel::rowCount(const QModelIndex& Parent) const {
    // A flat table: a valid parent has no children.
    return Parent.isValid() ? 0 : static_cast<int>(m_Rows.size());
}

int GradeTableModel::columnCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : Columns;
}

QVariant GradeTableModel::data(const QModelIndex& Index, int Role) const {
    if (!Index.isValid() ||
        (Role != Qt::DisplayRole && Role != SortRole && Role != Qt::TextAlignmentRole)) {
        return {};
    }
    const GradeRow& row = Row(Index.row());
    const auto column = static_cast<Column>(Index.column());
    if (Role == Qt::TextAlignmentRole) {
        // Relies on enum order: Spent through Findings (time, both marks and the five counts)
        // align right, the other columns left.
        const bool number = column >= Spent && column <= Findings;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    // Every other role reaching here is SortRole.
    const bool display = Role == Qt::DisplayRole;
    switch (column) {
    case Trainee:
        return Text(row.Trainee);
    case Patient:
        return Text(row.Patient);
    case Code:
        return Text(row.ExamCode);
    case Date:
        return display ? QVariant(Text(GradeCsv::DateText(row.Date)))
                       : QVariant::fromValue(row.Date);
    case Spent:
        return display ? QVariant(Text(SpentText(row.Spent))) : QVariant::fromValue(row.Spent);
    case Accuracy:
        return display ? QVariant(Percent(row.Accuracy)) : Value(row.Accuracy);
    case Procedure:
        return display ? QVariant(Percent(row.Procedure)) : Value(row.Procedure);
    case Correct:
        // Counts are returned as plain ints for both roles, so they display and sort as numbers.
        return row.Correct;
    case Close:
        return row.Close;
    case Wrong:
        return row.Wrong;
    case MaskingNeeded:
        return row.MaskingNeeded;
    case Missing:
        return row.Missing;
    case Findings:
        return row.Findings;
    case Stenger:
        // Stenger is text in both roles, so it sorts alphabetically by the word.
        return Text(std::string(StengerWord(row.Stenger)));
    case Gist:
        return Text(row.FindingGist);
    case File:
        // The path is shown relative to the hand-in folder, with forward slashes.
        return Text(row.Path.lexically_relative(m_Folder).generic_string());
    // Columns is the count, not a real column, and falls through to the empty variant.
    case Columns:
        break;
    }
    return {};
}

QVariant GradeTableModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
    // Only horizontal headers in the display role get a title; the vertical header gets nothing.
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole || Section < 0 ||
        Section >= Columns) {
        return {};
    }
    return QString(Headings[Section]);
}

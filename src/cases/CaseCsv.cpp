// Case tables: CSV rows read into cases with the case file's checks, each fault named by its cell.
#include "cases/CaseCsv.h"

#include "base/CsvText.h"
#include "cases/CaseValues.h"
#include "editor/EditorText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>

namespace Cases {

namespace {

// The columns that are not per ear; CaseCsvColumns lists them first, before every ear column.
constexpr std::array<const char*, 6> CaseColumns{"name", "profile", "difficulty",
                                                 "seed", "history", "teaches"};

struct Side {
    Ear Named;
    const char* Prefix;
};
// Left before right: this order sets the order in which CaseCsvColumns lists the ear columns.
constexpr std::array<Side, 2> Sides{{{Ear::Left, "left"}, {Ear::Right, "right"}}};

// Builds names such as left_air_250 from the prefix, the transducer and the grid frequency; Index
// must stay below GridSize.
std::string EarColumn(const Side& Of, const char* Kind, std::size_t Index) {
    return std::string(Of.Prefix) + "_" + Kind + "_" +
           std::to_string(modSim::GridFrequencies[Index]);
}

std::string NonOrganicColumn(const Side& Of) {
    return std::string(Of.Prefix) + "_non_organic";
}

// Bone and non-organic columns may be left out: the case file's "bone" and "non_organic" may too.
bool Required(const std::string& Column) {
    // Matched by substring, so any name holding _bone_ or _non_organic is optional; every other
    // known column, the air columns included, must appear in the header.
    return Column.find("_bone_") == std::string::npos &&
           Column.find("_non_organic") == std::string::npos;
}

// The letters a spreadsheet gives the column at Index (from 0): A to Z, then AA, AB, ...
std::string ColumnLetters(std::size_t Index) {
    std::string letters;
    // Each step takes one letter of a base 26 without a zero: Index 27 gives rest 28, letter 'B',
    // then rest 1, letter 'A', so "AB"; Index 0 gives "A".
    for (std::size_t rest = Index + 1; rest > 0; rest = (rest - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char>('A' + (rest - 1) % 26));
    }
    return letters;
}

[[noreturn]] void Fail(const std::string& Where, const std::string& Why) {
    throw CaseFileError(Where + ": " + Why);
}

// The header row: where each column stands. A column without a name holds nothing, so that a
// spreadsheet's empty columns do not matter.
class Header {
public:
    explicit Header(const std::vector<std::string>& Names) {
        const std::vector<std::string> known = CaseCsvColumns();
        for (std::size_t index = 0; index < Names.size(); ++index) {
            const std::string name = EditorText::Trimmed(Names[index]);
            // Every position is recorded, named or not, so that RowCells can reject text standing
            // under an unnamed column.
            m_Named.push_back(!name.empty());
            if (name.empty()) {
                continue;
            }
            const std::string where = "row 1, column " + ColumnLetters(index);
            if (std::find(known.begin(), known.end(), name) == known.end()) {
                Fail(where, "\"" + name + "\" is not a column of a case table");
            }
            // emplace keeps the first position and reports a repeat; the throw stops the whole
            // read at the first fault.
            if (!m_Columns.emplace(name, index).second) {
                Fail(where, "\"" + name + "\" names a column a second time");
            }
        }
        // Checked only after every header cell is read, and the message names just the row, since
        // a missing column has no letter.
        for (const std::string& name : known) {
            if (Required(name) && !m_Columns.contains(name)) {
                Fail("row 1", "the column \"" + name + "\" is missing");
            }
        }
    }

    std::optional<std::size_t> Find(const std::string& Column) const {
        const auto found = m_Columns.find(Column);
        return found == m_Columns.end() ? std::nullopt : std::optional(found->second);
    }
    // Positions beyond the header's width count as unnamed, so text past the last header cell is
    // refused too.
    bool Named(std::size_t Index) const { return Index < m_Named.size() && m_Named[Index]; }

private:
    std::map<std::string, std::size_t> m_Columns;
    std::vector<bool> m_Named; // by index
};

// The cells of one row, found by their column's name; a spreadsheet may leave out empty cells at
// the end of a row.
class RowCells {
public:
    RowCells(const Header& Columns, const std::vector<std::string>& Cells, std::size_t Row)
        : m_Columns(Columns), m_Cells(Cells), m_Row(Row) {
        for (std::size_t index = 0; index < Cells.size(); ++index) {
            // Blank cells under unnamed columns are allowed, so a spreadsheet's padding is
            // ignored.
            if (!Columns.Named(index) && !EditorText::Trimmed(Cells[index]).empty()) {
                Fail(Where(index), "the cell lies in a column that the first row does not name");
            }
        }
    }

    bool Has(const std::string& Column) const { return m_Columns.Find(Column).has_value(); }

    // The cell of a column the header names; empty where the row ends before it.
    std::string Text(const std::string& Column) const {
        // The dereference needs a column the header names: callers pass required columns, which
        // the Header constructor guarantees, or first check Has through Given.
        const std::size_t index = *m_Columns.Find(Column);
        return index < m_Cells.size() ? m_Cells[index] : std::string();
    }

    CaseValues::WholeNumber Number(const std::string& Column) const {
        const std::string text = EditorText::Trimmed(Text(Column));
        long long value = 0;
        // from_chars reads base 10 only: blank text, trailing characters as in "5.5" or "5 dB",
        // and values beyond long long's range all give empty, and CaseValues receives that empty
        // value together with the cell's place.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
            return std::nullopt;
        }
        return value;
    }

    std::string Where(const std::string& Column) const {
        return Where(*m_Columns.Find(Column)) + " (" + Column + ")";
    }

private:
    std::string Where(std::size_t Index) const {
        return "row " + std::to_string(m_Row) + ", column " + ColumnLetters(Index);
    }

    const Header& m_Columns;
    const std::vector<std::string>& m_Cells;
    std::size_t m_Row;
};

Threshold ThresholdIn(const RowCells& Cells, const std::string& Column) {
    // The trimmed cell is compared, so the no-response text with spaces around it still counts; it
    // is checked before any number is read.
    if (EditorText::Trimmed(Cells.Text(Column)) == CaseValues::NoResponseText) {
        return Threshold::NoResponse();
    }
    return CaseValues::Level(Cells.Number(Column), Cells.Where(Column));
}

bool Given(const RowCells& Cells, const std::string& Column) {
    // An absent column and a blank cell both mean not given.
    return Cells.Has(Column) && !EditorText::Trimmed(Cells.Text(Column)).empty();
}

EarTarget ReadEar(const RowCells& Cells, const Side& Of) {
    EarTarget target;
    for (std::size_t k = 0; k < modSim::GridSize; ++k) {
        target.Air[k] = ThresholdIn(Cells, EarColumn(Of, "air", k));
        // A bone value not given leaves Bone empty at that index, which BoneAt later reads as the
        // air threshold.
        if (const std::string bone = EarColumn(Of, "bone", k); Given(Cells, bone)) {
            target.Bone[k] = ThresholdIn(Cells, bone);
        }
    }
    if (const std::string feigned = NonOrganicColumn(Of); Given(Cells, feigned)) {
        target.NonOrganic = CaseValues::NonOrganic(Cells.Number(feigned), Cells.Where(feigned));
    }
    return target;
}

Case ReadRow(const RowCells& Cells) {
    Case read;
    // These columns are required, so Text and Where always find them here.
    read.Name = CaseValues::Name(Cells.Text("name"), Cells.Where("name"));
    read.Kind = CaseValues::ProfileOf(Cells.Text("profile"), Cells.Where("profile"));
    read.Wanted.Responses =
        CaseValues::DifficultyOf(Cells.Text("difficulty"), Cells.Where("difficulty"));
    read.Seed = CaseValues::Seed(Cells.Number("seed"), Cells.Where("seed"));
    // History and teaches are kept untrimmed, exactly as the cell holds them.
    read.History = Cells.Text("history");
    read.Teaches = Cells.Text("teaches");
    for (const Side& ear : Sides) {
        read.Wanted.Of(ear.Named) = ReadEar(Cells, ear);
    }
    return read;
}

bool IsEmpty(const std::vector<std::string>& Cells) {
    // A row holding only spaces or only separators is skipped, yet it still counts in the row
    // numbers.
    return std::all_of(Cells.begin(), Cells.end(),
                       [](const std::string& Cell) { return EditorText::Trimmed(Cell).empty(); });
}

std::vector<std::vector<std::string>> RowsOf(const std::string& Text) {
    try {
        return CsvText::Rows(Text);
    } catch (const CsvText::Malformed& malformed) {
        // Callers then catch a single error type; the parser's message passes through unchanged.
        throw CaseFileError(malformed.what());
    }
}

} // namespace

std::vector<std::string> CaseCsvColumns() {
    std::vector<std::string> columns(CaseColumns.begin(), CaseColumns.end());
    for (const Side& ear : Sides) {
        for (const char* kind : {"air", "bone"}) {
            for (std::size_t k = 0; k < modSim::GridSize; ++k) {
                columns.push_back(EarColumn(ear, kind, k));
            }
        }
        columns.push_back(NonOrganicColumn(ear));
    }
    return columns;
}

std::vector<Case> ReadCasesCsv(const std::string& Text) {
    const std::vector<std::vector<std::string>> rows = RowsOf(Text);
    if (rows.empty()) {
        // Empty text yields no rows at all, so even the header is missing.
        Fail("row 1", "the first row must name the columns");
    }
    // The header is checked in full before any data row is read.
    const Header columns(rows.front());
    std::vector<Case> cases;
    for (std::size_t index = 1; index < rows.size(); ++index) {
        if (!IsEmpty(rows[index])) {
            // index + 1 is the row the spreadsheet shows: the second row is row 2. The first
            // faulty row throws, so no partial list is ever returned.
            cases.push_back(ReadRow(RowCells(columns, rows[index], index + 1)));
        }
    }
    return cases;
}

} // namespace Cases

// build: a patient made from each case of case files and case tables, appended with import's
// checks.
#include "OrvikDbTest.h"

#include "base/CsvText.h"
#include "cases/CaseCsv.h"
#include "database/DatabaseFormat.h"

#include <fstream>

using namespace OrvikDbFixtures;

namespace {

using Cases::Threshold;

Cases::EarTarget Ear(std::array<std::int16_t, 8> Air) {
    Cases::EarTarget ear;
    for (std::size_t k = 0; k < Air.size(); ++k) {
        ear.Air[k] = Threshold::At(Air[k]);
    }
    return ear;
}

// Two cases with every kind of value a table cell holds: no response, bone apart from air and
// bone as air, a feigned part, texts with commas, quotes, line breaks and letters beyond ASCII.
std::vector<Cases::Case> TwoCases() {
    Cases::Case otosclerosis;
    otosclerosis.Name = "Ingrid Ved\xC3\xB8y";
    otosclerosis.Kind = Cases::Profile::Otosclerosis;
    otosclerosis.Seed = 42;
    otosclerosis.History = "A 35-year-old, \"tired of asking again\",\nsince her pregnancy.";
    otosclerosis.Teaches = "The Carhart notch is mechanical, not cochlear.";
    otosclerosis.Wanted.Responses = Cases::Difficulty::High;
    otosclerosis.Wanted.Of(::Ear::Left) = Ear({40, 40, 35, 30, 35, 35, 40, 40});
    for (const auto& [index, level] : {std::pair{0, 5}, {1, 5}, {2, 10}, {3, 20}, {4, 10}}) {
        otosclerosis.Wanted.Of(::Ear::Left).Bone[index] = Threshold::At(level);
    }
    otosclerosis.Wanted.Of(::Ear::Right) = Ear({25, 25, 25, 30, 30, 35, 35, 40});
    otosclerosis.Wanted.Of(::Ear::Right).NonOrganic = 20;

    Cases::Case deadEar;
    deadEar.Name = "Gunnar Aas";
    deadEar.Kind = Cases::Profile::DeadEar;
    deadEar.Seed = 4294967295;
    deadEar.History = "Deaf on the right since an operation, 2024.";
    deadEar.Teaches = "The shadow curve.";
    deadEar.Wanted.Responses = Cases::Difficulty::Low;
    deadEar.Wanted.Of(::Ear::Left) = Ear({10, 10, 10, 15, 15, 20, 25, 30});
    deadEar.Wanted.Of(::Ear::Right).Bone[0] = Threshold::NoResponse();
    return {otosclerosis, deadEar};
}

std::string Cell(const Threshold& Level) {
    return Level.Level ? std::to_string(*Level.Level) : "NR";
}

using Cells = std::vector<std::vector<std::string>>; // by row, then column

// A case table of Cases: its columns in the documented order, an empty row before each case.
Cells Table(const std::vector<Cases::Case>& Cases) {
    Cells table{Cases::CaseCsvColumns()};
    for (const Cases::Case& each : Cases) {
        table.push_back({""});
        std::vector<std::string> row{each.Name,
                                     std::string(Cases::NameOf(each.Kind).Id),
                                     std::string(Cases::DifficultyName(each.Wanted.Responses)),
                                     std::to_string(each.Seed),
                                     each.History,
                                     each.Teaches};
        for (const Cases::EarTarget& ear : each.Wanted.Ears) {
            for (const Threshold& air : ear.Air) {
                row.push_back(Cell(air));
            }
            for (const std::optional<Threshold>& bone : ear.Bone) {
                row.push_back(bone ? Cell(*bone) : "");
            }
            row.push_back(ear.NonOrganic ? std::to_string(ear.NonOrganic) : "");
        }
        table.push_back(row);
    }
    return table;
}

// The table as a spreadsheet saves it, with CRLF line breaks.
std::string Csv(const Cells& Table) {
    std::string text;
    for (const std::vector<std::string>& row : Table) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            text += column ? "," : "";
            text += CsvText::Field(row[column]);
        }
        text += "\r\n";
    }
    return text;
}

std::string CaseFiles(const std::vector<Cases::Case>& Cases) {
    std::string array;
    for (const Cases::Case& each : Cases) {
        array += array.empty() ? "[" : ",";
        array += Cases::WriteCase(each);
    }
    return array + "]";
}

class Build : public OrvikDbTest {
protected:
    // Writes Text as Name into the test's directory and returns its path.
    std::string Input(const std::string& Name, const std::string& Text) const {
        std::ofstream(PathOf(Name), std::ios::binary) << Text;
        return PathOf(Name);
    }
};

// The same two cases as a JSON array, as two case files, as a case table and from standard input
// make the same file: the builder's patients, byte for byte.
TEST_F(Build, EveryKindOfInputGivesTheBuildersPatients) {
    const std::vector<Cases::Case> cases = TwoCases();
    const std::string array = Input("cases.json", CaseFiles(cases));
    const std::string first = Input("first.json", Cases::WriteCase(cases[0]));
    const std::string second = Input("second.json", Cases::WriteCase(cases[1]));
    const std::string table = Input("cases.CSV", Csv(Table(cases)));
    const struct {
        const char* Name;
        std::vector<std::string> Inputs;
        std::string In;
        std::vector<Cases::Case> Expected;
    } runs[] = {
        {"array", {array}, "", cases},
        {"two files", {first, second}, "", cases},
        {"table", {table}, "", cases},
        {"table and standard input",
         {table, "-"},
         Cases::WriteCase(cases[0]),
         {cases[0], cases[1], cases[0]}},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.Name);
        const std::string file = PathOf(std::string(run.Name) + ".dat");
        std::vector<std::string> arguments{"build", file};
        arguments.insert(arguments.end(), run.Inputs.begin(), run.Inputs.end());
        arguments.push_back("--create");
        const Result built = Run(arguments, run.In);
        ASSERT_EQ(built.ExitCode, 0) << built.Err;
        EXPECT_EQ(built.Err, "");
        EXPECT_EQ(built.Out,
                  "Added " + std::to_string(run.Expected.size()) + " patients to " + file + "\n");
        ExpectCasePatients(file, run.Expected);
    }
}

// A case the builder refuses names each point it cannot show, and nothing is added: not the
// cases before it, not those of other inputs.
TEST_F(Build, ARefusedCaseAddsNothingAndNamesItsPoints) {
    std::vector<Cases::Case> cases = TwoCases();
    Cases::EarTarget& refused = cases[1].Wanted.Of(::Ear::Left);
    refused.Bone[2] = Threshold::At(20); // above air at 1000 Hz
    refused.Air[7] = Threshold::At(33);  // off the grid, and so is bone as air
    const std::string file = PathOf("a.dat");
    MakeFile(file, 4, {SamplePatients()[0]});
    const std::vector<std::byte> before = TempDirectory::ReadBytes(file);

    for (const std::string& input :
         {Input("cases.json", CaseFiles(cases)), Input("cases.csv", Csv(Table(cases)))}) {
        SCOPED_TRACE(input);
        const Result result =
            Run({"build", file, Input("good.json", CaseFiles({cases[0]})), input});
        EXPECT_EQ(result.ExitCode, 3);
        EXPECT_EQ(result.Out, "");
        const std::string where = "orvik-db: " + input + ", case 2 (Gunnar Aas): ";
        EXPECT_EQ(result.Err,
                  where + "Left bone, 1000 Hz: the bone threshold lies above the air threshold\n" +
                      where + "Left air, 8000 Hz: 33 dB lies off the 5-dB grid\n" + where +
                      "Left bone, 8000 Hz: 33 dB lies off the 5-dB grid\n");
        EXPECT_EQ(TempDirectory::ReadBytes(file), before);
    }
}

// A table that cannot be read names its row and column as the spreadsheet shows them: row 1 is
// the header, rows 2 and 4 are empty, rows 3 and 5 hold the cases.
TEST_F(Build, AMalformedTableNamesRowAndColumn) {
    const Cells good = Table(TwoCases());
    const auto edited = [&](std::size_t Row, std::size_t Column, const std::string& Text) {
        Cells table = good;
        std::vector<std::string>& row = table[Row - 1];
        row.resize(std::max(row.size(), Column + 1));
        row[Column] = Text;
        return Csv(table);
    };
    const std::pair<std::string, std::string> faults[] = {
        {edited(3, 0, "A name far too long for the patient file"),
         "row 3, column A (name): the name"},
        {edited(5, 1, "dead-ends"),
         "row 5, column B (profile): no profile is called \"dead-ends\""},
        {edited(5, 2, "Easy"), "row 5, column C (difficulty): \"difficulty\" must be"},
        {edited(5, 3, "4294967296"), "row 5, column D (seed): \"seed\" must be"},
        {edited(3, 38, "40 dB"),
         "row 3, column AM (right_bone_8000): a threshold is a whole number of dB or \"NR\""},
        {edited(5, 22, "-5"),
         "row 5, column W (left_non_organic): \"non_organic\" must be a whole number"},
        {edited(4, 40, "x"),
         "row 4, column AO: the cell lies in a column that the first row does not name"},
        {edited(1, 1, "name"), "row 1, column B: \"name\" names a column a second time"},
        {edited(1, 8, "left_air_1500"),
         "row 1, column I: \"left_air_1500\" is not a column of a case table"},
        {edited(1, 3, ""), "row 1: the column \"seed\" is missing"},
        {Csv(good) + "\"Hilde,dead-ear\r\n", "row 6: a quoted field is never closed"},
        {"", "row 1: the first row must name the columns"},
    };
    for (const auto& [text, why] : faults) {
        const std::string table = Input("cases.csv", text);
        const Result result = Run({"build", PathOf("a.dat"), table, "--create"});
        EXPECT_EQ(result.ExitCode, 3) << why;
        EXPECT_TRUE(result.Err.starts_with("orvik-db: " + table + ": " + why)) << result.Err;
    }
    EXPECT_FALSE(std::filesystem::exists(PathOf("a.dat")));
}

// A file holds 128 patients: a build that would pass them adds none.
TEST_F(Build, NothingIsAddedBeyondTheFilesRoom) {
    const std::vector<Cases::Case> cases = TwoCases();
    const std::string file = PathOf("full.dat");
    MakeFile(file, 4, std::vector<Patient>(DatabaseFormat::IndexCapacity - 1, Patient()));
    const std::vector<std::byte> before = TempDirectory::ReadBytes(file);

    const Result refused = Run({"build", file, Input("two.json", CaseFiles(cases))});
    EXPECT_EQ(refused.ExitCode, 3);
    EXPECT_EQ(refused.Err, "orvik-db: " + file + " has room for 1 more, not for 2 patients\n");
    EXPECT_EQ(TempDirectory::ReadBytes(file), before);

    const Result filled = Run({"build", file, Input("one.json", CaseFiles({cases[1]}))});
    ASSERT_EQ(filled.ExitCode, 0) << filled.Err;
    EXPECT_EQ(Patient().GetNumberOfPatients(file), DatabaseFormat::IndexCapacity);
    MakeCaseFile(PathOf("one.dat"), {cases[1]});
    ExpectSamePatient(ReadBack(PathOf("one.dat"), 1),
                      ReadBack(file, DatabaseFormat::IndexCapacity));
}

} // namespace

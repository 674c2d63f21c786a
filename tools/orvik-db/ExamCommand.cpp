// exam: an exam set of patients of a database and of case files, for the trainees to take.
#include "Commands.h"
#include "ExitCodes.h"
#include "InputText.h"
#include "classroom/ExamSetJson.h"
#include "database/AtomicFile.h"
#include "session/DatabasePatients.h"
#include "session/ExamCode.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// The database as the exam set names it: relative to the folder the exam set is written to.
std::string DatabaseBeside(const std::string& File, const std::string& Output) {
    return fs::relative(fs::absolute(File), fs::absolute(Output).parent_path()).generic_string();
}

// The live patients of File numbered in Numbers, in that order, or all of them when none are
// numbered; nothing, with the missing one told, when a number is not a live patient.
std::optional<std::vector<Classroom::ExamPatient>> DatabaseEntries(const ToolContext& Context,
                                                                   const ExamOptions& Chosen) {
    const std::vector<DatabasePatients::Entry> live = DatabasePatients::List(Chosen.File);
    std::vector<std::int16_t> numbers = Chosen.Numbers;
    if (numbers.empty() && Chosen.Cases.empty()) {
        std::ranges::transform(live, std::back_inserter(numbers),
                               [](const DatabasePatients::Entry& Each) { return Each.Number; });
    }
    const std::string database = DatabaseBeside(Chosen.File, Chosen.Output);
    std::vector<Classroom::ExamPatient> entries;
    for (const std::int16_t number : numbers) {
        const auto found = std::ranges::find(live, number, &DatabasePatients::Entry::Number);
        const std::optional<Patient> patient = DatabasePatients::Read(Chosen.File, number);
        if (found == live.end() || !patient) {
            Context.Err << "orvik-db: " << Chosen.File << ": there is no patient " << number
                        << "\n";
            return std::nullopt;
        }
        entries.push_back(
            {Classroom::DatabaseEntry{database, found->Name, patient->GetCheckNumber()},
             Chosen.Wanted});
    }
    return entries;
}

} // namespace

int MakeExamSet(const ToolContext& Context, const ExamOptions& Chosen) {
    if (const std::string problem = ExamCode::Problem(Chosen.Code); !problem.empty()) {
        Context.Err << "orvik-db: the code \"" << Chosen.Code << "\": " << problem << "\n";
        return ExitCodes::Refused;
    }
    Classroom::ExamSet set{Chosen.Title, Chosen.Code, Chosen.Minutes, Chosen.HandIn, {}};
    std::optional<std::vector<Classroom::ExamPatient>> entries = DatabaseEntries(Context, Chosen);
    if (!entries) {
        return ExitCodes::Refused;
    }
    set.Patients = std::move(*entries);
    for (const std::string& input : Chosen.Cases) {
        const std::optional<std::string> text = ReadInput(Context, input);
        if (!text) {
            return ExitCodes::Failed;
        }
        try {
            for (const Cases::Case& each : Cases::ReadCases(*text)) {
                set.Patients.push_back({each, Chosen.Wanted});
            }
        } catch (const Cases::CaseFileError& error) {
            Context.Err << "orvik-db: " << input << ": " << error.what() << "\n";
            return ExitCodes::Refused;
        }
    }
    if (set.Patients.empty()) {
        Context.Err << "orvik-db: " << Chosen.File << " has no live patient for the exam\n";
        return ExitCodes::Refused;
    }
    try {
        // Every patient must be there to be found, and every case built, when trainees open it.
        Classroom::ResolveAll(set, Chosen.Output);
        AtomicFile::Write(Chosen.Output, Classroom::WriteExamSet(set));
    } catch (const Classroom::ExamSetError& error) {
        Context.Err << "orvik-db: " << error.what() << "\n";
        return ExitCodes::Refused;
    } catch (const std::runtime_error& error) {
        Context.Err << "orvik-db: " << error.what() << "\n";
        return ExitCodes::Failed;
    }
    Context.Out << "Wrote " << Chosen.Output << ": " << set.Patients.size() << " patients\n";
    return ExitCodes::Success;
}

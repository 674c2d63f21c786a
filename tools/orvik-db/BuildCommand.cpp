// build: patients made from the target audiograms of case files and case tables, appended to a
// file with import's checks.
#include "AppendPatients.h"
#include "Commands.h"
#include "ExitCodes.h"
#include "InputText.h"
#include "cases/CaseCsv.h"
#include "cases/CaseFile.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsCsv(const std::string& Path) {
    constexpr std::string_view Extension = ".csv";
    return Path.size() >= Extension.size() &&
           std::equal(Extension.rbegin(), Extension.rend(), Path.rbegin(),
                      [](char Wanted, char Given) {
                          return Wanted == std::tolower(static_cast<unsigned char>(Given));
                      });
}

// A case table for a .csv file, case files' JSON for any other (the standard input included).
std::vector<Cases::Case> CasesIn(const std::string& Input, const std::string& Text) {
    return IsCsv(Input) ? Cases::ReadCasesCsv(Text) : Cases::ReadCases(Text);
}

} // namespace

int BuildPatients(const ToolContext& Context, const std::string& File,
                  const std::vector<std::string>& Inputs, bool Create) {
    std::vector<Patient> patients;
    bool refused = false;
    for (const std::string& input : Inputs) {
        const std::optional<std::string> text = ReadInput(Context, input);
        if (!text) {
            return ExitCodes::Failed;
        }
        std::vector<Cases::Case> cases;
        try {
            cases = CasesIn(input, *text);
        } catch (const Cases::CaseFileError& error) {
            Context.Err << "orvik-db: " << input << ": " << error.what() << "\n";
            return ExitCodes::Refused;
        }
        // Every case is built, so that one run names every point the builder refuses.
        for (std::size_t index = 0; index < cases.size(); ++index) {
            const Cases::Built built = Cases::BuildCase(cases[index]);
            for (const Cases::Refusal& refusal : built.Refusals) {
                Context.Err << "orvik-db: " << input << ", case " << index + 1 << " ("
                            << cases[index].Name << "): " << Cases::Describe(refusal) << "\n";
            }
            if (built.Made) {
                patients.push_back(*built.Made);
            }
            refused = refused || !built.Made;
        }
    }
    if (refused) {
        return ExitCodes::Refused;
    }
    return AppendPatients(Context, File, patients, Create);
}

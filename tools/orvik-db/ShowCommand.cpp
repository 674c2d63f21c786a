// show: one patient as the patient editor shows it, its parameters page by page.
#include "Commands.h"
#include "Counted.h"
#include "ExitCodes.h"
#include "PatientFile.h"
#include "TextColumns.h"
#include "editor/EditorText.h"
#include "editor/ParameterRows.h"
#include "base/Utf8Text.h"

#include <ostream>
#include <sstream>

using namespace TextColumns;

namespace {

// Widths of the grid: the label column and each frequency column.
constexpr std::size_t LabelWidth = 20;
constexpr std::size_t ValueWidth = 7;

// The editor's password entry: upper case, at least five characters, then the check number.
bool PasswordAccepted(const Patient& Target, const std::string& Password) {
    // Upper-casing comes before both the length count and the check, so "abcde" and "ABCDE" are
    // the same password; the length counts UTF-8 characters, not bytes.
    const std::string password = EditorText::UpperCase(Password);
    if (Utf8Text::Length(password) < EditorText::MinimumPasswordLength) {
        Ui::ShowWarning("Password must contain at least 5 characters");
        return false;
    }
    if (!Target.ValidPassword(password)) {
        Ui::ShowWarning("Password does not match");
        return false;
    }
    return true;
}

void ShowFields(std::ostream& Out, std::int16_t Number, const Patient& Source) {
    Out << "Patient " << Number << ": " << PatientFile::ShortName(Source) << "\n"
        << "Difficulty level: " << DifficultyName(Source.GetDifficultyLevel()) << "\n"
        << "Protected: " << YesNo(Source.GetProtected()) << "\n"
        << "Show status line: " << YesNo(Source.GetShowStatus()) << "\n"
        << "Comments:";
    // Each line of the comments goes on its own indented line, with a trailing CR from CRLF text
    // dropped; empty comments leave "Comments:" alone on its line.
    std::istringstream comments(Source.GetComments());
    std::string line;
    while (std::getline(comments, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        Out << "\n  " << line;
    }
    Out << "\n";
}

void ShowGrid(std::ostream& Out, const Patient& Source) {
    std::string page;
    std::string frame;
    for (const ParameterRow& row : ParameterRows()) {
        // A heading with the frequency captions is printed whenever the page changes; frame is
        // reset so the new page's first frame is always printed, even when it has the previous
        // frame's name.
        if (row.Page != page) {
            page = row.Page;
            frame.clear();
            Out << "\n" << Padded(page, LabelWidth + 2);
            for (const char* caption : FrequencyCaptions()) {
                Out << RightAligned(caption, ValueWidth);
            }
            Out << "  Hz\n";
        }
        if (row.Frame != frame) {
            frame = row.Frame;
            Out << "  " << frame << "\n";
        }
        // Four spaces plus LabelWidth - 2 equals the heading's LabelWidth + 2, so the values line
        // up under the captions.
        Out << "    " << Padded(row.Label, LabelWidth - 2);
        for (std::int16_t index = 0; index < modSim::GridSize; ++index) {
            Out << RightAligned(row.Show(Source, index), ValueWidth);
        }
        Out << "\n";
    }
}

} // namespace

int ShowPatient(const ToolContext& Context, const std::string& File, std::int16_t Number,
                const std::optional<std::string>& Password) {
    const std::optional<std::int16_t> count = PatientFile::CountPatients(File, Context.Messages);
    if (!count) {
        return ExitCodes::Failed;
    }
    // Parsing already keeps Number at 1 or more; only the upper bound depends on the file.
    if (Number > *count) {
        Context.Err << "orvik-db: " << File << " holds " << Patients(static_cast<std::size_t>(*count))
                    << "; there is no patient " << Number << "\n";
        return ExitCodes::Refused;
    }
    Patient patient;
    switch (PatientFile::ReadPatient(File, Number, patient)) {
    case PatientFile::ReadResult::Failed:
        return ExitCodes::Failed;
    case PatientFile::ReadResult::Deleted:
        Context.Err << "orvik-db: patient " << Number << " is deleted\n";
        return ExitCodes::Refused;
    case PatientFile::ReadResult::Live:
        break;
    }
    // A password is needed only for a protected patient; one given for an unprotected patient is
    // ignored.
    if (patient.GetProtected()) {
        if (!Password) {
            Context.Err << "orvik-db: patient " << Number
                        << " is protected; give its password with --password\n";
            return ExitCodes::Refused;
        }
        if (!PasswordAccepted(patient, *Password)) {
            return ExitCodes::Refused;
        }
    }
    ShowFields(Context.Out, Number, patient);
    ShowGrid(Context.Out, patient);
    return ExitCodes::Success;
}

// list: one line per patient of a file.
#include "Commands.h"
#include "ExitCodes.h"
#include "PatientFile.h"
#include "TextColumns.h"

#include <ostream>

using namespace TextColumns;

namespace {

// Two spaces beyond the longest name keep the next column apart.
constexpr std::size_t NameWidth = Patient::NameLength + 2;

std::string Line(const std::string& Number, const std::string& Name, const std::string& Deleted,
                 const std::string& Protected, const std::string& Difficulty,
                 const std::string& Comment) {
    // The widths are fixed: the number is right-aligned in 3, then come the name, deleted,
    // protected and difficulty columns, and the comment comes last without padding.
    std::string line = RightAligned(Number, 3) + "  " + Padded(Name, NameWidth) +
                       Padded(Deleted, 9) + Padded(Protected, 11) + Padded(Difficulty, 12) +
                       Comment;
    // Trailing blanks from empty last columns are cut, so a deleted patient's line ends at its
    // difficulty dash.
    line.erase(line.find_last_not_of(' ') + 1);
    return line + "\n";
}

} // namespace

int ListPatients(const ToolContext& Context, const std::string& File) {
    const std::optional<std::int16_t> count = PatientFile::CountPatients(File, Context.Messages);
    if (!count) {
        return ExitCodes::Failed;
    }
    Context.Out << Line("No", "Name", "Deleted", "Protected", "Difficulty", "Comment");
    // Numbers run from 1 to the count with deleted slots included, so each line's number is the
    // number ReadPatient was given.
    for (std::int16_t number = 1; number <= *count; ++number) {
        Patient patient;
        const PatientFile::ReadResult result = PatientFile::ReadPatient(File, number, patient);
        // One unreadable patient stops the listing with Failed after the lines already printed.
        if (result == PatientFile::ReadResult::Failed) {
            return ExitCodes::Failed;
        }
        const std::string name = PatientFile::ShortName(patient);
        if (result == PatientFile::ReadResult::Deleted) {
            // Only the index is read for a deleted patient: nothing more is known of it.
            Context.Out << Line(std::to_string(number), name, "yes", "-", "-", "");
            continue;
        }
        // Only the first line of the comment is shown, keeping one line per patient.
        Context.Out << Line(std::to_string(number), name, "no", YesNo(patient.GetProtected()),
                            DifficultyName(patient.GetDifficultyLevel()),
                            FirstLine(patient.GetComments()));
    }
    return ExitCodes::Success;
}

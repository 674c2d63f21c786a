#include "PatientFile.h"

#include "database/DatabaseSignature.h"
#include "base/UserInterface.h"

#include <filesystem>
#include <system_error>

namespace PatientFile {
namespace {

// Reading a deleted patient changes only the name. Comments that no record can hold (a
// character outside the files' code page) therefore tell a deleted patient from a live one that
// merely carries the deleted patients' name.
const std::string NotRead = "\xE4\xB8\x80";

} // namespace

std::optional<std::int16_t> CountPatients(const std::string& File, const MessageStream& Messages) {
    // A file that is not there, or not a patient database, is told in plain words before the
    // core's operations would report it as a damaged one.
    std::error_code error;
    if (!std::filesystem::exists(File, error)) {
        Ui::ShowWarning(File + ": no such file");
        return std::nullopt;
    }
    if (const std::string problem = DatabaseSignature::Problem(File); !problem.empty()) {
        Ui::ShowWarning(File + ": " + problem);
        return std::nullopt;
    }
    const std::size_t before = Messages.Count();
    const std::int16_t count = Patient().GetNumberOfPatients(File);
    // The count is 0 after a failure too, which the core reports; an empty file reports nothing.
    if (count == 0 && Messages.Count() != before) {
        return std::nullopt;
    }
    return count;
}

ReadResult ReadPatient(const std::string& File, std::int16_t Number, Patient& Target) {
    Target.SetComments(NotRead);
    if (Target.ReadPatientFromFile(File, Number) != 0) {
        return ReadResult::Failed;
    }
    return Target.GetComments() == NotRead ? ReadResult::Deleted : ReadResult::Live;
}

std::optional<std::vector<NumberedPatient>> LivePatients(const std::string& File,
                                                         const MessageStream& Messages) {
    const std::optional<std::int16_t> count = CountPatients(File, Messages);
    if (!count) {
        return std::nullopt;
    }
    std::vector<NumberedPatient> patients;
    for (std::int16_t number = 1; number <= *count; ++number) {
        Patient patient;
        switch (ReadPatient(File, number, patient)) {
        case ReadResult::Failed:
            return std::nullopt;
        case ReadResult::Deleted:
            break;
        case ReadResult::Live:
            patients.push_back({number, patient});
            break;
        }
    }
    return patients;
}

std::string ShortName(const Patient& Source) {
    std::string name = Source.GetPatientName();
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

} // namespace PatientFile

// Copying the live patients of one database into a new one.
#include "database/DatabaseCreation.h"
#include "database/DatabaseFile.h"
#include "database/DeletedPatient.h"
#include "database/NewDatabaseFile.h"
#include "base/NumberText.h"
#include "base/UserInterface.h"
#include "database/FilePaths.h"
#include "patient/Patient.h"

namespace DatabaseCreation {
namespace {

// Trims trailing spaces only, so a stored name padded with blanks compares equal to
// DeletedPatientName. Example: "Ann  " has its last non-blank at index 2, so erase(3) leaves
// "Ann". An all-blank or empty text makes find_last_not_of give npos, and npos + 1 wraps to 0, so
// the whole text is erased.
std::string WithoutTrailingBlanks(std::string Text) {
    Text.erase(Text.find_last_not_of(' ') + 1);
    return Text;
}

// With "reading" and 3 this gives "Error reading patient 3 from database file".
std::string PatientMessage(const char* Action, std::int16_t PatientNumber) {
    return std::string("Error ") + Action + " patient " + NumberText::FormatInteger(PatientNumber) +
           " from database file";
}

// The number of patients of Source; nothing after a reported failure. A missing file has none.
std::optional<std::int16_t> CountPatients(const std::string& Source) {
    // Absent gives a count of 0, so the copy still builds and places an empty database. Unknown
    // ends the copy without a warning of its own here.
    switch (FilePaths::LookUpFile(Source)) {
    case FilePaths::FileLookup::Absent:
        return 0;
    case FilePaths::FileLookup::Unknown:
        return std::nullopt;
    case FilePaths::FileLookup::Present:
        break;
    }
    DatabaseFormat::SettingsBlock settings{};
    std::int16_t failed = DatabaseFile::Success;
    DatabaseFile::ReadFileSettings(Source, settings, failed);
    if (failed != DatabaseFile::Success) {
        Ui::ShowWarning("Error reading database file header");
        return std::nullopt;
    }
    return settings.PatientCount;
}

} // namespace

CopyResult CopyLivePatients(const std::string& Source, const std::string& Target) {
    const std::optional<std::int16_t> count = CountPatients(Source);
    if (!count) {
        return CopyResult::NotCopied;
    }
    CopyResult result = CopyResult::AllCopied;
    // An OperationFailed thrown anywhere in the body, including by NewDatabaseFile, also becomes
    // Failure and so NotCopied.
    const std::int16_t status = DatabaseFile::RunOperation([&] {
        NewDatabaseFile created(Target);
        Patient copy;
        // One Patient is reused for every number. A deleted patient is read as its name alone,
        // which the name test below then skips.
        for (std::int16_t number = 1; number <= *count; ++number) {
            if (copy.ReadPatientFromFile(Source, number) != DatabaseFile::Success) {
                Ui::ShowWarning(PatientMessage("reading", number));
                result = CopyResult::SomeUnreadable;
                continue;
            }
            // The && short-circuits, so a deleted patient is never written. The renumbering comes
            // from appending each live patient in turn.
            if (WithoutTrailingBlanks(copy.GetPatientName()) != DeletedPatientName &&
                created.Building([&] { return copy.AddPatientToFile(created.Path()); }) !=
                    DatabaseFile::Success) {
                Ui::ShowWarning(PatientMessage("writing", number));
                // Returning before Replace leaves Target as it was, even when earlier patients
                // were already added to the file being built.
                return DatabaseFile::Failure;
            }
        }
        created.Replace();
        return DatabaseFile::Success;
    });
    // A failed body discards result, so a read warning followed by a write failure still gives
    // NotCopied.
    return status == DatabaseFile::Success ? result : CopyResult::NotCopied;
}

} // namespace DatabaseCreation

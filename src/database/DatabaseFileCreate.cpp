// Creating a database file, and a one-patient file.
#include "database/DatabaseFile.h"
#include "patient/Patient.h"

std::int16_t Patient::WriteFileIndex(const std::string& File) const {
    // A file that cannot be deleted (or is not there) is simply overwritten in place below.
    InstalledFileAccess().Delete(File);
    return DatabaseFile::RunOperation([&] {
        FileSteps steps(File);
        steps.OpenForWrite();
        steps.Write(0, DatabaseFormat::EmptyFile());
        steps.Close();
        return DatabaseFile::Success;
    });
}

std::int16_t Patient::StorePatient(const std::string& File) const {
    if (WriteFileIndex(File) != DatabaseFile::Success ||
        AddPatientToFile(File) != DatabaseFile::Success) {
        return DatabaseFile::Failure;
    }
    return DatabaseFile::Success;
}

// Creating a database file, a one-patient file, and a database only where none is.
#include "database/DatabaseCreation.h"
#include "database/DatabaseFile.h"
#include "database/NewDatabaseFile.h"
#include "patient/Patient.h"

using namespace DatabaseFile;

namespace {

// A new database at File holding Only as its only patient, put in place by Place.
template <typename Placing>
std::int16_t CreateWithPatient(const std::string& File, const Patient& Only, Placing Place) {
    return RunOperation([&] {
        NewDatabaseFile created(File);
        if (created.Building([&] { return Only.AddPatientToFile(created.Path()); }) != Success) {
            return Failure;
        }
        Place(created);
        return Success;
    });
}

} // namespace

std::int16_t Patient::WriteFileIndex(const std::string& File) const {
    return RunOperation([&] {
        NewDatabaseFile created(File);
        created.Replace();
        return Success;
    });
}

std::int16_t Patient::StorePatient(const std::string& File) const {
    return CreateWithPatient(File, *this, [](NewDatabaseFile& Created) { Created.Replace(); });
}

std::int16_t DatabaseCreation::CreateIfAbsent(const std::string& File, const Patient& Only) {
    return CreateWithPatient(File, Only, [](NewDatabaseFile& Created) { Created.PlaceIfAbsent(); });
}

#pragma once

#include <cstdint>
#include <string>

class Patient;

// Copying one patient into a database file the user names, which need not exist yet.
namespace PatientCopy {

// Adds Copy, exactly as it is, to the database at Target: behind its patients when Target is a
// patient database with room for one more, or as the only patient of a new database, made whole
// beside it and put in place in one step, when nothing is at Target. A Target of another kind, an
// unreadable or a full one is told plainly and left as it was; a file error is put to the user as
// every database operation puts it. 0 when the patient was added, -1 otherwise.
std::int16_t AddToDatabase(const std::string& Target, const Patient& Copy);

} // namespace PatientCopy

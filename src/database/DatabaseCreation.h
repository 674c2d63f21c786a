#pragma once

#include <cstdint>
#include <string>

class Patient;

// Making whole database files: each is built beside its place and put there in one step, so an
// error or a crash leaves either the old file or the complete new one.
namespace DatabaseCreation {

// Creates File as a database whose only patient is Only, unless something is at File by the
// time the new file is complete (another program may have made it meanwhile); what is there is
// never replaced. Status 0 also when the file found there is left as it is.
std::int16_t CreateIfAbsent(const std::string& File, const Patient& Only);

enum class CopyResult {
    AllCopied,      // every live patient of Source is in Target
    SomeUnreadable, // Target holds every patient that could be read; the others were reported
    NotCopied,      // reported; Target is as it was
};

// Copies the live patients of Source, renumbered consecutively, into a new database at Target,
// through a patient of its own. A patient that cannot be read is reported ("Error reading
// patient n from database file") and passed over, so the others are still saved; one that
// cannot be written ("Error writing patient n from database file"), a header that cannot be
// read, or a Source that cannot be looked up leaves Target as it was. A missing Source gives an
// empty database.
CopyResult CopyLivePatients(const std::string& Source, const std::string& Target);

} // namespace DatabaseCreation

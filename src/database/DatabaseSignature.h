#pragma once

#include <string>

// Whether a file is a patient database, told from the front of the file without a message box
// and without a lock: a file of another kind is refused before it becomes the current database.
namespace DatabaseSignature {

// Empty when the file at Path begins as a patient database of a version this program reads;
// otherwise why it does not, in words for the user ("it is not an Orvik patient database").
std::string Problem(const std::string& Path);

} // namespace DatabaseSignature

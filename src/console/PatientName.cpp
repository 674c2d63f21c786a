/*
 * Trims trailing blanks; an all-blank name becomes empty, since npos plus one erases from 0.
 */
#include "console/PatientName.h"

std::string UnpaddedName(const Patient& Source) {
    std::string name = Source.GetPatientName();
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

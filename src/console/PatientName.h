#pragma once

#include "patient/Patient.h"

#include <string>

// A patient's name without the blanks that pad it to its stored width: the name as the window
// caption and the observers show it.
std::string UnpaddedName(const Patient& Source);

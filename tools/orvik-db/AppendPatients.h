#pragma once

#include "Commands.h"
#include "patient/Patient.h"

#include <string>
#include <vector>

// Appends NewPatients to File as the editor's "Save as new patient" appends each, and returns an
// exit code. Nothing is added unless all of them fit; Create makes File an empty database first
// when it is missing.
int AppendPatients(const ToolContext& Context, const std::string& File,
                   const std::vector<Patient>& NewPatients, bool Create);

#pragma once

#include "PatientFile.h"

#include <string>
#include <vector>

// Patients as a table for spreadsheets: one row per patient with its number in the file, its
// fields and one column per parameter and frequency ("RabsThreshSignal_250"). Text is quoted
// as RFC 4180 asks.
namespace PatientCsv {

std::string Table(const std::vector<PatientFile::NumberedPatient>& Patients);

} // namespace PatientCsv

#pragma once

#include "cases/CaseFile.h"
#include "patient/Patient.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Runs orvik-db in the test's process on files in a temporary directory.
class OrvikDbTest : public ::testing::Test {
protected:
    struct Result {
        int ExitCode;
        std::string Out;
        std::string Err;
    };

    // Arguments without the program name; In is the standard input.
    static Result Run(const std::vector<std::string>& Arguments, const std::string& In = "");

    std::string PathOf(const std::string& Name) const { return Directory.File(Name); }

    TempDirectory Directory;
};

namespace OrvikDbFixtures {

// Patients whose every field differs from a new patient's and from each other's, within the
// editor's ranges: names and comments with characters beyond ASCII, line breaks, quotes and
// commas; a protected patient; every parameter at eight different values.
std::vector<Patient> SamplePatients();

// A database file of Version holding Patients, written by the database operations themselves
// (an older version's file gets its records in its own layout); the patients numbered in
// Deleted are then marked deleted.
void MakeFile(const std::string& Path, int Version, const std::vector<Patient>& Patients,
              const std::vector<std::int16_t>& Deleted = {});

// Every field of two patients equal, floats bit for bit.
void ExpectSamePatient(const Patient& Expected, const Patient& Actual);

// Patient Number of File, read by the database operation.
Patient ReadBack(const std::string& File, std::int16_t Number);

// What build makes of Cases in a new file: a database as --create makes it, then the builder's
// patient of each case appended in order.
void MakeCaseFile(const std::string& Path, const std::vector<Cases::Case>& Cases);

// File holds exactly what MakeCaseFile makes of Cases: patient by patient, then byte for byte.
void ExpectCasePatients(const std::string& File, const std::vector<Cases::Case>& Cases);

} // namespace OrvikDbFixtures

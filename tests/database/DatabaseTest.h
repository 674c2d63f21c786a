#pragma once

#include "patient/Patient.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A temporary directory with one database path in it, and a scripted user interface that fails
// the test on any message box the test did not announce.
class DatabaseTest : public ::testing::Test {
protected:
    std::vector<std::byte> FileBytes() const { return TempDirectory::ReadBytes(Path); }
    void WriteFile(const std::vector<std::byte>& Image) const {
        TempDirectory::WriteBytes(Path, Image);
    }

    // A current-version file holding Count patients named "Patient 1", "Patient 2", ...
    void MakeFile(int Count) const {
        ASSERT_EQ(Patient().WriteFileIndex(Path), 0);
        for (int number = 1; number <= Count; ++number) {
            Patient patient;
            patient.SetPatientName("Patient " + std::to_string(number));
            ASSERT_EQ(patient.AddPatientToFile(Path), 0);
        }
    }

    TempDirectory Directory;
    ScriptedUserInterface Ui;
    const std::string Path = Directory.File("OrvikData.dat");
};

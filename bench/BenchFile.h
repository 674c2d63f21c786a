/*
 * Gives benchmarks a patient database of their own. The constructor writes the index and then
 * appends Count records, and the destructor deletes the file. Copying is deleted so that only one
 * object owns and removes the path.
 */
#pragma once

#include "patient/Patient.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

// A database file of Count patients in the system's temporary directory, removed afterwards.
class BenchFile {
public:
    explicit BenchFile(int Count)
        : m_Path(
              (std::filesystem::temp_directory_path() /
               ("orvik-bench-" + std::to_string(::getpid()) + "-" + std::to_string(Count) + ".dat"))
                  .string()) {
        Patient patient;
        patient.WriteFileIndex(m_Path);
        patient.SetComments("A patient of the benchmark file");
        // The one Patient is reused and only its name changes, so the records run from Patient 1
        // to Patient Count. With a Count of zero or less, the file holds just the index.
        for (int number = 1; number <= Count; ++number) {
            patient.SetPatientName("Patient " + std::to_string(number));
            patient.AddPatientToFile(m_Path);
        }
    }
    ~BenchFile() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove(m_Path, ignored);
    }
    BenchFile(const BenchFile&) = delete;
    BenchFile& operator=(const BenchFile&) = delete;

    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};

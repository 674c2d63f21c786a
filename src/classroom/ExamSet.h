#pragma once

#include "cases/CaseFile.h"
#include "patient/Patient.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// An exam set: the patients a class is examined on, in order, under one exam code, with what
// each patient asks of the trainee, an optional time limit and the folder the sessions are
// handed in to. Its file is ExamSetJson's.
namespace Classroom {

// What a patient asks the trainee to measure.
enum class Asks { Air, AirAndBone, Masking };

// A patient of a database file, found again by name and check number.
struct DatabaseEntry {
    std::string Database; // as written: relative paths are relative to the exam set's file
    std::string Name;
    std::int32_t CheckNumber = 0;

    bool operator==(const DatabaseEntry&) const = default;
};

struct ExamPatient {
    std::variant<DatabaseEntry, Cases::Case> Source;
    Asks Wanted = Asks::AirAndBone;

    bool operator==(const ExamPatient&) const = default;
};

struct ExamSet {
    std::string Title;
    std::string Code;                  // ExamCode::Valid
    std::optional<int> Minutes;        // the time limit; none when empty
    std::optional<std::string> HandIn; // the hand-in folder; the exam set's folder when empty
    std::vector<ExamPatient> Patients; // at least one

    bool operator==(const ExamSet&) const = default;
};

// An exam set that cannot be read or whose patient cannot be found, in words for the user.
class ExamSetError : public std::runtime_error {
public:
    explicit ExamSetError(const std::string& Message) : std::runtime_error(Message) {}
};

// The ids of the file ("air", "air-and-bone", "masking") and the words shown to the trainee.
std::string_view AsksId(Asks Wanted);
std::optional<Asks> AsksOfId(std::string_view Id);
std::string_view AsksText(Asks Wanted);

// The folder the sessions are handed in to, for the exam set read from ExamFile.
std::filesystem::path HandInFolder(const ExamSet& Set, const std::filesystem::path& ExamFile);

// The patient an entry of the exam set read from ExamFile stands for: found in its database or
// built from its case. Throws ExamSetError naming the patient (from 1) when it cannot be had.
Patient Resolve(const ExamPatient& Entry, std::size_t Number,
                const std::filesystem::path& ExamFile);
std::vector<Patient> ResolveAll(const ExamSet& Set, const std::filesystem::path& ExamFile);

} // namespace Classroom

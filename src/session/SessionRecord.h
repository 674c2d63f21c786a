#pragma once

#include "audiogram/TraineeAudiogram.h"
#include "patient/Random.h"
#include "session/LogEntry.h"
#include "session/StengerRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class SessionMode : std::int16_t { Practice, Exam };

// Everything a session file holds. The patient is known by name and check number only: its
// parameters stay in the database, so a handed-in file gives nothing away.
struct SessionRecord {
    std::string ProgramVersion = ORVIK_VERSION;
    SessionMode Mode = SessionMode::Practice;
    std::optional<std::string> ExamCode;          // only for an exam
    std::uint32_t Seed = SeededRandom::FixedSeed; // of the patient's random source
    std::string Trainee;                          // name or student number; empty: unnamed
    std::string PatientName;                      // without trailing blanks
    std::int32_t CheckNumber = 0;
    std::vector<LogEntry> Log;
    TraineeAudiogram Audiogram;
    std::vector<StengerRecord> StengerTests; // in the order they were run

    bool operator==(const SessionRecord&) const = default;
};

// How a session names its trainee: the name given, or "unnamed" for a session without one (all
// sessions written before names were asked for).
inline std::string TraineeOf(const SessionRecord& Session) {
    return Session.Trainee.empty() ? "unnamed" : Session.Trainee;
}

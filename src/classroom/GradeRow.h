#pragma once

#include "rulebook/Rules.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class StengerOutcome : std::int16_t { None, Negative, Positive };

// What the gradebook keeps of one hand-in: the marks the review gives, and no log.
struct GradeRow {
    std::filesystem::path Path;
    std::string Unreadable; // why the file cannot be graded; empty when it is graded

    std::string Trainee; // "unnamed" for a session without one
    std::string Patient;
    std::int32_t CheckNumber = 0;
    std::string ExamCode;   // empty for practice
    std::int64_t Date = 0;  // seconds since 1970 (UTC): when the session was written
    std::int64_t Spent = 0; // ms from the first log entry to the end of the last

    // The audiogram check, both ears together, and its accuracy mark.
    int Correct = 0;
    int Close = 0;
    int Wrong = 0;
    int MaskingNeeded = 0;
    int Missing = 0;
    std::optional<int> Accuracy;  // 0 to 100
    std::optional<int> Procedure; // 0 to 100

    int Findings = 0;                         // broken occasions of every rule
    std::string FindingGist;                  // the most frequent advice first: "gist (count); ..."
    std::vector<std::pair<Rule, int>> Broken; // the rules broken, with how often
    StengerOutcome Stenger = StengerOutcome::None;

    bool Graded() const { return Unreadable.empty(); }
};

std::string_view StengerWord(StengerOutcome Outcome); // "positive", "negative", "none"

// A time spent as minutes and seconds: "12:05".
std::string SpentText(std::int64_t Milliseconds);

#pragma once

#include "classroom/GradeRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The class at a glance: which rules the trainees broke, and how each patient went.
struct RuleSummary {
    struct Case {
        std::string Trainee;
        std::filesystem::path Path;
        int Broken = 0;
    };
    Rule Checked = Rule::ThresholdSteps;
    int Trainees = 0;        // how many trainees broke it at least once
    std::vector<Case> Worst; // the hand-ins that broke it, the most broken first
};

struct PatientSummary {
    std::string Patient;
    std::int32_t CheckNumber = 0;
    int HandIns = 0;
    std::optional<double> MeanAccuracy; // over the hand-ins with an accuracy mark
};

struct ClassSummary {
    std::vector<RuleSummary> Rules;       // every rule, in the order of AllRules()
    std::vector<PatientSummary> Patients; // by name, then check number
};

// The summary of the graded rows; unreadable rows count nowhere.
ClassSummary SummaryOf(const std::vector<GradeRow>& Rows);

#pragma once

#include "app/charts/AudiogramMark.h"
#include "cases/CaseTarget.h"

#include <vector>

// The marks of a target audiogram for the chart: each ear's air thresholds, and its bone
// thresholds where they are given apart from air; no response is an arrow at the maximum.
std::vector<AudiogramMark> TargetMarks(const Cases::Target& Wanted);

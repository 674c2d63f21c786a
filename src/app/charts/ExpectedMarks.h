#pragma once

#include "analysis/Expected.h"
#include "app/charts/AudiogramMark.h"

#include <vector>

// The marks of an expected audiogram for the chart: each ear threshold, with the masked symbol
// where the rule book masks and an arrow at the maximum where the ear answers nothing, and a
// shadow where, in the model, the unmasked answer came from the other ear. Air conduction is drawn for one air
// transducer, bone conduction always.
std::vector<AudiogramMark> ExpectedMarks(const Expected::AudiogramData& Audiogram,
                                         Expected::Transducer AirTransducer);

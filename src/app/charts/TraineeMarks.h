#pragma once

#include "app/charts/AudiogramMark.h"
#include "audiogram/TraineeAudiogram.h"

#include <vector>

// The chart's marks for a trainee's points, in the audiogram's order.
std::vector<AudiogramMark> TraineeMarks(const TraineeAudiogram& Audiogram);
AudiogramMark TraineeMark(const AudiogramPoint& Point);

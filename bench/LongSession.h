#pragma once

#include "session/SessionRecord.h"

#include <cstddef>

// The session of a long test for the benchmarks: both ears at every frequency of the audiogram,
// masked from the fourth presentation of each staircase on, with a stored point after every
// tenth presentation.
SessionRecord LongSession(std::size_t Presentations);

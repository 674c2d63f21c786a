#pragma once

#include "session/SessionRecord.h"

// A small session of every kind of log entry, for the file tests and the benchmark.
namespace SessionSamples {

// Presentations is the number of channel 1 presentations, around 1000 Hz on the right ear.
SessionRecord Session(std::size_t Presentations = 4);

} // namespace SessionSamples

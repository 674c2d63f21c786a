#pragma once

#include "cases/CaseFile.h"

#include <cstdint>
#include <optional>

// Random drills: a plausible audiogram of a clinical profile, drawn from a seed. The same request
// gives the same case on every machine, so a class can share one by its seed.
namespace Cases {

struct RandomRequest {
    std::optional<Profile> Kind; // any profile, chosen by the seed, when empty
    Difficulty Responses = Difficulty::Medium;
    std::uint32_t Seed = 1;
};

// The case, named "Random case <seed>", with the profile's lesson; the builder always makes it.
Case RandomCase(const RandomRequest& Request);

} // namespace Cases

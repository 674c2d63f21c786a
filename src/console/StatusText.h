#pragma once

#include <cstdint>
#include <string>

// The texts of the status line after a presentation.
namespace StatusText {

// After a response: "Heard on left" for side 0, "Heard on right" for any other side.
std::string Heard(std::int16_t SideHeard);

// After no response to channel 1: which masking stopped the tone, from the side heard and the
// principal maskers of the left and right ear (0 quiet, 1 peripheral, 2 central). Empty when
// masking played no part on that side.
std::string Masking(std::int16_t SideHeard, std::int16_t MaskerLeft, std::int16_t MaskerRight);

} // namespace StatusText

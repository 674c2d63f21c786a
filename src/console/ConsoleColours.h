#pragma once

#include "base/ControlState.h"

// The colours of the console's lights and decorative bars.
namespace ConsoleColours {

inline constexpr Rgb Red{255, 0, 0};            // a channel presenting
inline constexpr Rgb Green{0, 255, 0};          // the patient responding
inline constexpr Rgb Blue{0, 0, 255};           // continuous noise on
inline constexpr Rgb White{255, 255, 255};      // a light out
inline constexpr Rgb LightGreen{192, 255, 192}; // decorative bars

} // namespace ConsoleColours

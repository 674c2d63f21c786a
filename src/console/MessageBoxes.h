#pragma once

#include <cstdint>

// The icon-less message-box styles of the windows' own boxes, beside the styles with icons that
// modCommon holds.
namespace MessageBoxes {

inline constexpr std::int16_t StyleOkOnly = 0x00;
inline constexpr std::int16_t StyleYesNo = 0x04;

} // namespace MessageBoxes

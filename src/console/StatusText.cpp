/*
 * Builds the status line after a presentation: a side heard, or the masking that stopped the tone,
 * joined with "and".
 */
#include "console/StatusText.h"

#include <vector>

namespace StatusText {
namespace {

// These match the header's codes for peripheral (1) and central (2) masking.
constexpr std::int16_t Peripheral = 1;
constexpr std::int16_t Central = 2;

} // namespace

std::string Heard(std::int16_t SideHeard) {
    return std::string("Heard on ") + (SideHeard == 0 ? "left" : "right");
}

std::string Masking(std::int16_t SideHeard, std::int16_t MaskerLeft, std::int16_t MaskerRight) {
    // The side heard names its own peripheral masking and the other ear's central masking.
    std::vector<std::string> parts;
    if (SideHeard == 0) {
        if (MaskerLeft == Peripheral) {
            parts.emplace_back("peripheral left");
        }
        if (MaskerRight == Central) {
            parts.emplace_back("central right");
        }
    } else if (SideHeard == 1) {
        if (MaskerRight == Peripheral) {
            parts.emplace_back("peripheral right");
        }
        if (MaskerLeft == Central) {
            parts.emplace_back("central left");
        }
    }
    if (parts.empty()) {
        return {};
    }
    // For example, side 0 with left 1 and right 2 gives "Masking is peripheral left and central
    // right". A side other than 0 or 1 gives empty text.
    std::string text = "Masking is " + parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i) {
        text += " and " + parts[i];
    }
    return text;
}

} // namespace StatusText

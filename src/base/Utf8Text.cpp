/*
 * Counts characters in UTF-8 text held as bytes. SequenceLength reads the length a lead byte
 * announces, and CharacterSize accepts that length only when the sequence fits in Text and each
 * following byte is a continuation byte. Length and FitToLength walk Text by those sizes.
 */
#include "base/Utf8Text.h"

namespace Utf8Text {
namespace {

bool IsContinuation(unsigned char Byte) {
    return (Byte & 0xC0u) == 0x80u;
}

// Length of the sequence announced by a lead byte, 0 for a byte that cannot lead one.
std::size_t SequenceLength(unsigned char Lead) {
    if (Lead < 0x80u) {
        return 1;
    }
    if (Lead >= 0xC2u && Lead <= 0xDFu) {
        return 2;
    }
    if (Lead >= 0xE0u && Lead <= 0xEFu) {
        return 3;
    }
    if (Lead >= 0xF0u && Lead <= 0xF4u) {
        return 4;
    }
    return 0;
}

} // namespace

std::size_t CharacterSize(const std::string& Text, std::size_t Offset) {
    const std::size_t expected = SequenceLength(static_cast<unsigned char>(Text[Offset]));
    // Offset must lie inside Text. A stray byte or a cut-off sequence counts as 1, so callers
    // always advance.
    if (expected <= 1 || Offset + expected > Text.size()) {
        return 1;
    }
    for (std::size_t i = 1; i < expected; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(Text[Offset + i]))) {
            return 1;
        }
    }
    return expected;
}

std::size_t Length(const std::string& Text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < Text.size(); offset += CharacterSize(Text, offset)) {
        ++count;
    }
    return count;
}

std::string FitToLength(const std::string& Text, std::size_t Count) {
    std::size_t offset = 0;
    std::size_t characters = 0;
    while (offset < Text.size() && characters < Count) {
        offset += CharacterSize(Text, offset);
        ++characters;
    }
    std::string fitted = Text.substr(0, offset);
    // Pads only when Text runs out first: "ab" with Count 4 gives "ab" and two blanks.
    fitted.append(Count - characters, ' ');
    return fitted;
}

} // namespace Utf8Text

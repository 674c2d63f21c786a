#include "base/Windows1252.h"

#include "base/Utf8Text.h"

#include <algorithm>
#include <array>

namespace Windows1252 {
namespace {

// Code points of the bytes 80 to 9F; the undefined bytes map to the control character of their
// own code.
constexpr std::array<char32_t, 32> HighControlRange{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

constexpr char Replacement = '?';

char32_t CodePointOfByte(unsigned char Byte) {
    if (Byte >= 0x80 && Byte <= 0x9F) {
        return HighControlRange[Byte - 0x80u];
    }
    return Byte;
}

// The byte of a code point, or the replacement when the code page lacks it.
char ByteOfCodePoint(char32_t CodePoint) {
    if (CodePoint < 0x80 || (CodePoint >= 0xA0 && CodePoint <= 0xFF)) {
        return static_cast<char>(CodePoint);
    }
    const auto* found = std::find(HighControlRange.begin(), HighControlRange.end(), CodePoint);
    if (found == HighControlRange.end()) {
        return Replacement;
    }
    return static_cast<char>(0x80 + (found - HighControlRange.begin()));
}

constexpr char32_t ReplacementCharacter = 0xFFFD;

// The code point of the sequence of Size bytes at Offset, as Utf8Text measured it. An over-long
// form, which Utf8Text does not look into, gives the replacement character rather than the
// small code point it smuggles in.
char32_t DecodeSequence(const std::string& Text, std::size_t Offset, std::size_t Size) {
    constexpr std::array<char32_t, 5> SmallestOfSize{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(Text[Offset]);
    if (Size == 1) {
        return lead;
    }
    const unsigned leadBits = 0x7Fu >> Size;
    char32_t codePoint = lead & leadBits;
    for (std::size_t i = 1; i < Size; ++i) {
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(Text[Offset + i]) & 0x3Fu);
    }
    return codePoint < SmallestOfSize[Size] ? ReplacementCharacter : codePoint;
}

void AppendUtf8(std::string& Text, char32_t CodePoint) {
    if (CodePoint < 0x80) {
        Text += static_cast<char>(CodePoint);
    } else if (CodePoint < 0x800) {
        Text += static_cast<char>(0xC0 | (CodePoint >> 6));
        Text += static_cast<char>(0x80 | (CodePoint & 0x3F));
    } else {
        Text += static_cast<char>(0xE0 | (CodePoint >> 12));
        Text += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
        Text += static_cast<char>(0x80 | (CodePoint & 0x3F));
    }
}

} // namespace

std::string FromUtf8(const std::string& Text) {
    std::string bytes;
    bytes.reserve(Text.size());
    for (std::size_t offset = 0; offset < Text.size();) {
        const std::size_t size = Utf8Text::CharacterSize(Text, offset);
        const auto lead = static_cast<unsigned char>(Text[offset]);
        const bool strayByte = size == 1 && lead >= 0x80;
        bytes += strayByte ? Replacement : ByteOfCodePoint(DecodeSequence(Text, offset, size));
        offset += size;
    }
    return bytes;
}

std::string ToUtf8(const std::string& Bytes) {
    std::string text;
    text.reserve(Bytes.size());
    for (const char byte : Bytes) {
        AppendUtf8(text, CodePointOfByte(static_cast<unsigned char>(byte)));
    }
    return text;
}

} // namespace Windows1252

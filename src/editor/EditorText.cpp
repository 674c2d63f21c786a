#include "editor/EditorText.h"

#include "base/Windows1252.h"
#include "base/Utf8Text.h"

namespace EditorText {
namespace {

// The upper-case partner of a Windows-1252 letter, or the byte itself.
char UpperByte(char Byte) {
    const auto code = static_cast<unsigned char>(Byte);
    const bool asciiLower = code >= 'a' && code <= 'z';
    const bool latin1Lower = code >= 0xE0 && code <= 0xFE && code != 0xF7; // 0xF7 is the sign ÷
    if (asciiLower || latin1Lower) {
        return static_cast<char>(code - 0x20);
    }
    switch (code) {
    case 0x9A: // š
    case 0x9C: // œ
    case 0x9E: // ž
        return static_cast<char>(code - 0x10);
    case 0xFF: // ÿ
        return static_cast<char>(0x9F);
    default:
        return Byte;
    }
}

} // namespace

std::string WithoutLeadingBlanks(std::string_view Text) {
    const std::size_t first = Text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(Text.substr(first));
}

std::string Trimmed(std::string_view Text) {
    std::string trimmed = WithoutLeadingBlanks(Text);
    trimmed.erase(trimmed.find_last_not_of(' ') + 1);
    return trimmed;
}

std::string UpperCase(const std::string& Text) {
    std::string upper;
    upper.reserve(Text.size());
    for (std::size_t offset = 0; offset < Text.size();) {
        const std::size_t size = Utf8Text::CharacterSize(Text, offset);
        const std::string character = Text.substr(offset, size);
        const std::string code = Windows1252::FromUtf8(character);
        // A character the code page lacks comes back as "?" and has no partner there.
        upper += code == "?" ? character : Windows1252::ToUtf8(std::string(1, UpperByte(code[0])));
        offset += size;
    }
    return upper;
}

} // namespace EditorText

/*
 * Checks exam codes and turns them into seeds. Valid is simply Problem returning empty, so one set
 * of checks serves both. Seed hashes the code's bytes with fixed arithmetic, so a code gives the
 * same seed on any machine.
 */
#include "session/ExamCode.h"

#include <algorithm>
#include <string>

namespace ExamCode {

namespace {

bool Plain(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}

} // namespace

bool Valid(std::string_view Code) {
    return Problem(Code).empty();
}

std::string Problem(std::string_view Code) {
    if (Code.empty()) {
        return "Enter a code.";
    }
    // Characters are checked before length, so an overlong code with a space reports the space. A
    // space gets its own message.
    if (!std::all_of(Code.begin(), Code.end(), Plain)) {
        return Code.find(' ') != std::string_view::npos
                   ? "A code has no spaces: letters, digits, - and _ only."
                   : "A code has letters, digits, - and _ only.";
    }
    // size counts bytes; every character allowed above is one byte.
    if (Code.size() > LongestCode) {
        return "A code has at most " + std::to_string(LongestCode) + " characters.";
    }
    return {};
}

std::uint32_t Seed(std::string_view Code) {
    // 32-bit FNV-1a: fixed arithmetic on the bytes, unlike std::hash, which may differ by library.
    std::uint32_t hash = 2166136261u;
    for (const char c : Code) {
        // The cast to unsigned char keeps bytes above 127 from sign-extending, so each byte is
        // hashed as 0 to 255.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

} // namespace ExamCode

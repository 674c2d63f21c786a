#include "session/ExamCode.h"

#include <algorithm>

namespace ExamCode {

bool Valid(std::string_view Code) {
    const auto plain = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    };
    return !Code.empty() && Code.size() <= LongestCode &&
           std::all_of(Code.begin(), Code.end(), plain);
}

std::uint32_t Seed(std::string_view Code) {
    // 32-bit FNV-1a: fixed arithmetic on the bytes, unlike std::hash, which may differ by library.
    std::uint32_t hash = 2166136261u;
    for (const char c : Code) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

} // namespace ExamCode

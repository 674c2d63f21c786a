/*
 * Decides whether two paths name the same file. They match when the texts are equal ignoring ASCII
 * case, or when the filesystem reports one file.
 */
#include "database/FilePaths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace FilePaths {
namespace {

std::string ToUpper(std::string Text) {
    std::transform(Text.begin(), Text.end(), Text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return Text;
}

} // namespace

bool SameFile(const std::string& A, const std::string& B) {
    std::error_code error;
    // The error_code overload makes a missing or unreadable path count as no match instead of
    // throwing.
    return ToUpper(A) == ToUpper(B) || std::filesystem::equivalent(A, B, error);
}

} // namespace FilePaths

/*
 * Splits a path at one point, found by a single scan rule that takes the path syntax as a
 * parameter. DirectoryPart and FileNamePart both cut at that point, so together they always give
 * back the whole of Path. The FilePaths functions at the end apply the same rule with the syntax
 * of the platform the program is built for.
 */
#include "database/PathParts.h"

#include "database/FilePaths.h"

namespace PathParts {
namespace {

// Length of the directory part: through the drive colon, then through the last separator.
std::size_t DirectoryLength(const std::string& Path, const PathSyntax& Syntax) {
    // Windows example: "C:\a\b.txt" has its colon at 1 and its last separator at 4, so the length
    // is 5, giving "C:\a\" and "b.txt". "C:b.txt" stops after the colon, giving "C:" and "b.txt".
    std::size_t length = 0;
    if (Syntax.DriveColon) {
        if (const std::size_t colon = Path.find(':'); colon != std::string::npos) {
            length = colon + 1;
        }
    }
    const std::size_t lastSeparator = Path.find_last_of(Syntax.Separators);
    // A separator that stands before the drive colon cannot shorten the drive part. A path with
    // neither a colon nor a separator gets length 0, so it is all file name.
    if (lastSeparator != std::string::npos && lastSeparator >= length) {
        length = lastSeparator + 1;
    }
    return length;
}

} // namespace

std::string DirectoryPart(const std::string& Path, const PathSyntax& Syntax) {
    return Path.substr(0, DirectoryLength(Path, Syntax));
}

std::string FileNamePart(const std::string& Path, const PathSyntax& Syntax) {
    return Path.substr(DirectoryLength(Path, Syntax));
}

} // namespace PathParts

namespace FilePaths {

std::string DirectoryPart(const std::string& Path) {
    return PathParts::DirectoryPart(Path, PathParts::NativeSyntax);
}

std::string FileNamePart(const std::string& Path) {
    return PathParts::FileNamePart(Path, PathParts::NativeSyntax);
}

} // namespace FilePaths

#pragma once

#include <string>
#include <string_view>

// The scanning rule behind FilePaths::DirectoryPart and FileNamePart, for a chosen path syntax,
// so that the rules of both platforms can be exercised on either.
namespace PathParts {

struct PathSyntax {
    std::string_view Separators; // each character separates directories
    bool DriveColon;             // a first ":" ends a drive part
};

inline constexpr PathSyntax WindowsSyntax{"\\", true};
inline constexpr PathSyntax PosixSyntax{"/", false};
#ifdef _WIN32
inline constexpr PathSyntax NativeSyntax = WindowsSyntax;
#else
inline constexpr PathSyntax NativeSyntax = PosixSyntax;
#endif

// The drive and directory part of Path, up to and including its last separator.
std::string DirectoryPart(const std::string& Path, const PathSyntax& Syntax);

// What follows the last separator of Path (or its drive colon).
std::string FileNamePart(const std::string& Path, const PathSyntax& Syntax);

} // namespace PathParts

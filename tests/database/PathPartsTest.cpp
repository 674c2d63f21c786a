/*
 * Checks how PathParts cuts a path into a directory part and a file-name part under two syntaxes:
 * Windows rules keep a drive prefix and cut only at backslashes, while POSIX rules cut only at
 * slashes and treat a colon as an ordinary character. Each case runs through ExpectSplits, which
 * checks both parts and tags any failure with the input path. The last test ties the FilePaths
 * procedures to NativeSyntax.
 */
#include "database/PathParts.h"
#include "database/FilePaths.h"

#include <gtest/gtest.h>

namespace {

using namespace PathParts;

struct Split {
    const char* Path;
    const char* Directory;
    const char* FileName;
};

// The directory part keeps its trailing separator, so in every case listed the directory plus the
// file name gives back the whole path, as "a\\b:c\\" plus "d:e" does.
void ExpectSplits(const PathSyntax& Syntax, std::initializer_list<Split> Splits) {
    for (const Split& split : Splits) {
        EXPECT_EQ(DirectoryPart(split.Path, Syntax), split.Directory) << split.Path;
        EXPECT_EQ(FileNamePart(split.Path, Syntax), split.FileName) << split.Path;
    }
}

TEST(PathParts, WindowsRulesKeepTheDriveAndSplitAtBackslashesOnly) {
    ExpectSplits(WindowsSyntax, {
                                    {"C:\\data\\x.dat", "C:\\data\\", "x.dat"},
                                    {"C:x.dat", "C:", "x.dat"},
                                    {"x.dat", "", "x.dat"},
                                    {"\\\\server\\share\\x.dat", "\\\\server\\share\\", "x.dat"},
                                    {"data/sub/x.dat", "", "data/sub/x.dat"},
                                    {"C:\\data\\", "C:\\data\\", ""},
                                    {"", "", ""},
                                    // Only the first colon is a drive; a backslash before it
                                    // belongs to the drive part.
                                    {"a\\b:c\\d:e", "a\\b:c\\", "d:e"},
                                });
}

TEST(PathParts, PosixRulesSplitAtSlashesAndKnowNoDrive) {
    ExpectSplits(PosixSyntax, {
                                  {"/home/tutor/OrvikData.dat", "/home/tutor/", "OrvikData.dat"},
                                  {"relative/x.dat", "relative/", "x.dat"},
                                  {"x.dat", "", "x.dat"},
                                  {"C:x.dat", "", "C:x.dat"},
                                  {"C:\\data\\x.dat", "", "C:\\data\\x.dat"},
                                  {"/", "/", ""},
                                  {"//double//x", "//double//", "x"},
                              });
}

TEST(PathParts, TheCommonProceduresUseThePlatformsRules) {
    EXPECT_EQ(FilePaths::DirectoryPart("/tmp/x.dat"), DirectoryPart("/tmp/x.dat", NativeSyntax));
    EXPECT_EQ(FilePaths::FileNamePart("/tmp/x.dat"), FileNamePart("/tmp/x.dat", NativeSyntax));
#ifndef _WIN32
    // Only on non-Windows builds is the native syntax known to be POSIX, so only there is the
    // expected directory spelled out.
    EXPECT_EQ(FilePaths::DirectoryPart("/tmp/x.dat"), "/tmp/");
#endif
}

} // namespace

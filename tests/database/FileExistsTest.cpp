/*
 * Checks FilePaths::FileExists against a temporary directory that holds three empty files and one
 * subdirectory ending in ".dat". It tries plain names, blank strings and wildcard patterns. SetUp
 * creates the entries before each test, and Exists resolves a bare name inside that directory, so
 * every pattern is matched only against these four entries.
 */
#include "database/FilePaths.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class FileExists : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"OrvikData.dat", "data[1].dat", "notes.txt"}) {
            TempDirectory::WriteBytes(Directory.File(name), {});
        }
        // The directory gives the wildcard tests a match that is not a file: "folder.*" fits its
        // name but must still be rejected.
        std::filesystem::create_directory(Directory.Path() / "folder.dat");
    }

    bool Exists(const std::string& Name) const {
        return FilePaths::FileExists(Directory.File(Name));
    }

    TempDirectory Directory;
};

TEST_F(FileExists, FindsFilesButNotDirectories) {
    EXPECT_TRUE(Exists("OrvikData.dat"));
    EXPECT_TRUE(Exists("data[1].dat"));
    EXPECT_FALSE(Exists("missing.dat"));
    EXPECT_FALSE(Exists("folder.dat"));
    // The directory itself is not a file, and neither is a path that treats a file as if it were a
    // directory.
    EXPECT_FALSE(FilePaths::FileExists(Directory.Path().string()));
    EXPECT_FALSE(Exists("OrvikData.dat/inside"));
}

TEST_F(FileExists, BlankPathsAreNeverFound) {
    for (const char* blank : {"", " ", "   ", " \t "}) {
        EXPECT_FALSE(FilePaths::FileExists(blank)) << '"' << blank << '"';
    }
}

TEST_F(FileExists, WildcardsMatchFilesOnly) {
    struct Pattern {
        const char* Name;
        bool Found;
    };
    const Pattern patterns[] = {
        {"*.dat", true},  {"Orvik????.dat", true}, {"Orvik???.dat", false}, {"*.txt", true},
        {"*.bin", false}, {"folder.*", false},     {"data[1]*", true},      {"data1*", false},
        {"*", true},      {"O*D*t", true},         {"*X*", false},
    };
    for (const Pattern& pattern : patterns) {
        EXPECT_EQ(Exists(pattern.Name), pattern.Found) << pattern.Name;
    }
}

// An unmatched directory part yields false rather than an error.
TEST_F(FileExists, WildcardsInAMissingDirectoryFindNothing) {
    EXPECT_FALSE(Exists("nowhere/*.dat"));
}

} // namespace

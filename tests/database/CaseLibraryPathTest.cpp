#include "database/FilePaths.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The program looks beside itself first, as in the build tree, then among the installed data.
TEST(CaseLibraryPath, BesideTheProgramThenInItsInstalledData) {
    const TempDirectory prefix;
    const fs::path program = prefix.Path() / "bin";
    const fs::path installedData = program / ORVIK_DATA_FROM_PROGRAM / "orvik";
    fs::create_directories(installedData);
    const auto found = [&] { return FilePaths::CaseLibraryPath(program.string()); };

    EXPECT_EQ(found(), "");
    fs::create_directory(program / "OrvikCases.dat"); // a directory is no library
    EXPECT_EQ(found(), "");
    TempDirectory::WriteBytes((installedData / "OrvikCases.dat").string(), {});
    EXPECT_EQ(found(), (installedData / "OrvikCases.dat").lexically_normal().string());
    fs::remove(program / "OrvikCases.dat");
    TempDirectory::WriteBytes((program / "OrvikCases.dat").string(), {});
    EXPECT_EQ(found(), (program / "OrvikCases.dat").string());
}

} // namespace

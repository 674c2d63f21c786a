#include "console/DatabaseLocation.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace DatabaseLocation;

namespace {

TEST(DatabaseLocationTest, DirectoriesEndWithOneSeparator) {
    EXPECT_EQ(WithSeparator("/opt/orvik"), "/opt/orvik/");
    EXPECT_EQ(WithSeparator("/opt/orvik/"), "/opt/orvik/");
    EXPECT_EQ(WithSeparator(""), "");
}

TEST(DatabaseLocationTest, UserDataDirectoryFollowsTheBaseDirectoryRules) {
    struct Case {
        const char* Name;
        std::optional<std::string> XdgDataHome;
        std::optional<std::string> Home;
        std::string Directory;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME", "/data", "/home/u", "/data/orvik/"},
        {"XDG_DATA_HOME with a separator", "/data/", std::nullopt, "/data/orvik/"},
        {"relative XDG_DATA_HOME is ignored", "data", "/home/u", "/home/u/.local/share/orvik/"},
        {"empty XDG_DATA_HOME is ignored", "", "/home/u", "/home/u/.local/share/orvik/"},
        {"HOME alone", std::nullopt, "/home/u/", "/home/u/.local/share/orvik/"},
        {"neither", std::nullopt, std::nullopt, ""},
        {"empty HOME", std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(UserDataDirectory(c.XdgDataHome, c.Home), c.Directory);
    }
}

class DefaultDirectoryTest : public ::testing::Test {
protected:
    std::string Program() const { return WithSeparator(temp.File("program")); }
    std::string User() const { return WithSeparator(temp.File("user/orvik")); }
    bool UserDirectoryMade() const { return fs::exists(User()); }

    TempDirectory temp;
};

TEST_F(DefaultDirectoryTest, AWritableProgramDirectoryIsTheChoice) {
    fs::create_directory(Program());
    EXPECT_EQ(DefaultDirectory(temp.File("program"), User()), Program());
    EXPECT_FALSE(UserDirectoryMade());
}

TEST_F(DefaultDirectoryTest, WithoutAUsableProgramDirectoryTheUserDirectoryIsMade) {
    EXPECT_EQ(DefaultDirectory(Program(), User()), User()); // the program directory is missing
    EXPECT_TRUE(fs::is_directory(User()));
}

TEST_F(DefaultDirectoryTest, WithoutAUserDirectoryTheProgramDirectoryStays) {
    EXPECT_EQ(DefaultDirectory(Program(), ""), Program());
}

TEST_F(DefaultDirectoryTest, AReadOnlyProgramDirectoryKeepsTheDatabaseItHolds) {
    fs::create_directory(Program());
    std::ofstream(Program() + DefaultFileName) << "database";
    fs::permissions(Program(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(DefaultDirectory(Program(), User()), Program());
    EXPECT_FALSE(UserDirectoryMade());
    fs::permissions(Program(), fs::perms::owner_all);
}

TEST_F(DefaultDirectoryTest, AReadOnlyProgramDirectoryWithoutTheDatabaseGivesTheUserDirectory) {
    fs::create_directory(Program());
    fs::permissions(Program(), fs::perms::owner_read | fs::perms::owner_exec);
    const bool stillWritable = access(Program().c_str(), W_OK) == 0;
    if (!stillWritable) {
        EXPECT_EQ(DefaultDirectory(Program(), User()), User());
    }
    fs::permissions(Program(), fs::perms::owner_all);
    if (stillWritable) {
        GTEST_SKIP() << "this user may write to any directory";
    }
}

} // namespace

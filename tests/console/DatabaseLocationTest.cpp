/*
 * Tests DatabaseLocation's path helpers. WithSeparator leaves directory strings ending in exactly
 * one separator, and UserDataDirectory picks the per-user data directory from XDG_DATA_HOME or
 * HOME. DefaultDirectory chooses between the program directory and the user directory, creating
 * the latter when needed. The fixture builds both directories under a temporary directory. Tests
 * that need a directory the process cannot write drop rights through RunUnprivileged and restore
 * owner permissions before asserting, so an assertion that returns early does not leave a locked
 * directory behind.
 */
#include "console/DatabaseLocation.h"
#include "support/TempDirectory.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace DatabaseLocation;

namespace {

TEST(DatabaseLocationTest, DirectoriesEndWithOneSeparator) {
    EXPECT_EQ(WithSeparator("/opt/orvik"), "/opt/orvik/");
    EXPECT_EQ(WithSeparator("/opt/orvik/"), "/opt/orvik/");
    // An empty directory stays empty rather than becoming the root separator.
    EXPECT_EQ(WithSeparator(""), "");
}

TEST(DatabaseLocationTest, UserDataDirectoryFollowsTheBaseDirectoryRules) {
    struct Case {
        const char* Name;
        std::optional<std::string> XdgDataHome;
        std::optional<std::string> Home;
        std::string Directory;
    };
    // Only an absolute, non-empty XDG_DATA_HOME is used, with orvik appended; otherwise HOME gives
    // .local/share/orvik beneath it; with no usable HOME the result is empty.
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
    // Built with WithSeparator so they compare equal to the Directory that DefaultDirectory
    // returns.
    std::string Program() const { return WithSeparator(temp.File("program")); }
    std::string User() const { return WithSeparator(temp.File("user/orvik")); }
    bool UserDirectoryMade() const { return fs::exists(User()); }
    // With WithDatabase, a file of the default name holding a few bytes is also written; its
    // presence is enough, since its content is not a real database.
    void MakeProgramDirectory(bool WithDatabase) const {
        fs::create_directory(Program());
        if (WithDatabase) {
            std::ofstream(Program() + DefaultFileName) << "database";
        }
    }

    TempDirectory temp;
};

TEST_F(DefaultDirectoryTest, AProgramDirectoryHoldingTheDatabaseKeepsIt) {
    MakeProgramDirectory(true);
    // The program directory is passed without its separator here, and the result still ends in
    // one.
    const DefaultLocation location = DefaultDirectory(temp.File("program"), User());
    EXPECT_EQ(location.Directory, Program());
    EXPECT_EQ(location.Problem, "");
    EXPECT_FALSE(UserDirectoryMade());
}

TEST_F(DefaultDirectoryTest, AReadOnlyProgramDirectoryHoldingTheDatabaseKeepsIt) {
    MakeProgramDirectory(true);
    // Owner read and execute only: the directory can be listed and entered but not written.
    fs::permissions(Program(), fs::perms::owner_read | fs::perms::owner_exec);
    // As an unprivileged user even when the tests run as root, so the directory is read-only.
    const std::optional<bool> kept = RunUnprivileged(temp.Path(), [&] {
        // The lambda folds three checks into one result; the access check proves the rights were
        // really dropped before DefaultDirectory is judged.
        return access(Program().c_str(), W_OK) != 0 &&
               DefaultDirectory(Program(), User()).Directory == Program() && !UserDirectoryMade();
    });
    fs::permissions(Program(), fs::perms::owner_all);
    ASSERT_TRUE(kept.has_value()) << "the test could not drop its rights";
    EXPECT_TRUE(*kept);
}

TEST_F(DefaultDirectoryTest, WithoutTheDatabaseTheUserDirectoryIsMadeEvenBesideAWritableProgram) {
    // Runs with and without a program directory; the user directory is removed at the end of each
    // pass so the next pass has to make it again.
    for (const bool programDirectoryExists : {true, false}) {
        SCOPED_TRACE(programDirectoryExists ? "program directory" : "no program directory");
        if (programDirectoryExists) {
            MakeProgramDirectory(false);
        }
        const DefaultLocation location = DefaultDirectory(Program(), User());
        EXPECT_EQ(location.Directory, User());
        EXPECT_EQ(location.Problem, "");
        EXPECT_TRUE(fs::is_directory(User()));
        // Not even an empty database is written beside the program.
        EXPECT_FALSE(fs::exists(Program() + DefaultFileName));
        fs::remove_all(temp.File("user"));
    }
}

TEST_F(DefaultDirectoryTest, WithoutAUserDirectoryTheProgramDirectoryStays) {
    MakeProgramDirectory(false);
    // An empty user directory means none is known, so the program directory is kept even though it
    // holds no database.
    EXPECT_EQ(DefaultDirectory(Program(), "").Directory, Program());
}

TEST_F(DefaultDirectoryTest, AUserDirectoryThatCannotBeMadeIsReportedAndNothingIsWritten) {
    MakeProgramDirectory(false);
    // A plain file where the user directory's parent should be makes creating the directory fail.
    std::ofstream(temp.File("user")) << "a file where the data directory should go";
    const DefaultLocation location = DefaultDirectory(Program(), User());
    // The Directory is still reported; the Problem's text between the parentheses depends on the
    // failure, so only its ends are compared.
    EXPECT_EQ(location.Directory, User());
    EXPECT_TRUE(
        location.Problem.starts_with("The patient database cannot be created in " + User() + " ("))
        << location.Problem;
    EXPECT_TRUE(
        location.Problem.ends_with("). Use File, Open or File, Save As to choose another file."));
    // The program directory stays empty: nothing falls back to writing there.
    EXPECT_EQ(std::distance(fs::directory_iterator(Program()), fs::directory_iterator()), 0);
}

TEST_F(DefaultDirectoryTest, AReadOnlyUserDirectoryIsReported) {
    fs::create_directories(User());
    fs::permissions(User(), fs::perms::owner_read | fs::perms::owner_exec);
    // A non-root user who can still write to the directory cannot exercise this case, so
    // permissions are restored and the test is skipped.
    if (geteuid() != 0 && access(User().c_str(), W_OK) == 0) {
        fs::permissions(User(), fs::perms::owner_all);
        GTEST_SKIP() << "this user may write to any directory";
    }
    // Root may write anywhere: the directory is then tried as an unprivileged user.
    const std::optional<bool> reported = RunUnprivileged(temp.Path(), [&] {
        return access(User().c_str(), W_OK) != 0 &&
               !DefaultDirectory(Program(), User()).Problem.empty();
    });
    fs::permissions(User(), fs::perms::owner_all);
    ASSERT_TRUE(reported.has_value()) << "the test could not drop its rights";
    EXPECT_TRUE(*reported);
}

TEST_F(DefaultDirectoryTest, AReadOnlyUserDirectoryHoldingTheDatabaseIsUsed) {
    fs::create_directories(User());
    std::ofstream(User() + DefaultFileName) << "database";
    // Made read-only after the database is in it; an existing database is used without
    // DefaultDirectory needing to write.
    fs::permissions(User(), fs::perms::owner_read | fs::perms::owner_exec);
    const DefaultLocation location = DefaultDirectory(Program(), User());
    fs::permissions(User(), fs::perms::owner_all);
    EXPECT_EQ(location.Directory, User());
    EXPECT_EQ(location.Problem, "");
}

} // namespace

/*
 * Checks the about dialog: the captions set when it is built, the version line normalised to three
 * numbers, the message from the system-info button, closing by OK, and lookup of every control by
 * name.
 */
#include "console/frmAbout.h"
#include "support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

namespace {

TEST(frmAboutTest, LoadingShowsTheTitleAndTheVersionOfThisBuild) {
    const frmAbout about;
    EXPECT_EQ(about.Controls().Window.Caption, "About Orvik");
    EXPECT_EQ(about.Controls().lblTitle.Caption, "Orvik");
    // The version macro is a string literal, joined to "Version " at compile time.
    EXPECT_EQ(about.Controls().lblVersion.Caption, "Version " ORVIK_VERSION);
    EXPECT_EQ(about.Controls().cmdSysInfo.Caption, "&System Info...");
    EXPECT_EQ(about.Controls().cmdOK.Caption, "OK");
    EXPECT_TRUE(about.Controls().lblDescription.Caption.starts_with(
        "Simulates patient behaviour during audiometry. "));
    EXPECT_FALSE(about.Unloaded());
}

TEST(frmAboutTest, VersionLineHasThreePlainNumbers) {
    // Missing parts become 0, leading zeros are dropped, parts past the third are cut off, and an
    // empty string gives 0.0.0.
    const std::pair<const char*, const char*> cases[] = {
        {"3.6.0", "Version 3.6.0"},    {"0.1.0", "Version 0.1.0"},   {"1.2", "Version 1.2.0"},
        {"10.02.7", "Version 10.2.7"}, {"2.0.1.9", "Version 2.0.1"}, {"", "Version 0.0.0"},
    };
    for (const auto& [version, line] : cases) {
        EXPECT_EQ(frmAbout::VersionLine(version), line) << version;
    }
}

TEST(frmAboutTest, SystemInfoIsUnavailableAndTheDialogStaysOpen) {
    ScriptedUserInterface ui;
    // Style 0 expects a plain message box. The dialog must still be open after it, until OK
    // unloads it.
    ui.Expect({.Text = "System Information Is Unavailable At This Time",
               .Style = 0x00,
               .Title = "Orvik"});
    frmAbout about;
    about.cmdSysInfoClick();
    EXPECT_FALSE(about.Unloaded());
    about.cmdOKClick();
    EXPECT_TRUE(about.Unloaded());
}

TEST(frmAboutTest, EveryControlIsFoundByName) {
    const frmAbout about;
    const ControlList list = about.ListControls();
    for (const char* name : {"frmAbout", "picIcon", "lblTitle", "lblVersion", "lblDescription",
                             "lblDisclaimer", "Line1", "cmdOK", "cmdSysInfo"}) {
        EXPECT_NE(list.Find(name), nullptr) << name;
    }
    // The listed control is the one the Controls view shows, so their captions match.
    EXPECT_EQ(list.Find("lblVersion")->Caption, about.Controls().lblVersion.Caption);
}

} // namespace

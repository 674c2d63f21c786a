/*
 * Tests the random case dialog. It lists "Any" and then every profile by title, offers three
 * difficulties and shows the seed it was opened with. OK hides it and leaves a request; Cancel
 * hides it and leaves none. A seed that is not a whole number in the unsigned 32-bit range brings
 * a warning on OK, and the dialog stays open with nothing chosen.
 */
#include "cases/RandomCaseForm.h"
#include "support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

namespace {

using Cases::RandomCaseForm;

TEST(RandomCaseForm, OffersAnyProfileThenEachByItsTitle) {
    const RandomCaseForm form(12345);
    const auto& profiles = form.Controls().ProfileList;
    // "Any" comes first, so list entry i + 1 is Profiles[i].
    ASSERT_EQ(profiles.Entries.size(), Cases::Profiles.size() + 1);
    EXPECT_EQ(profiles.Entries.front(), "Any");
    EXPECT_EQ(profiles.Entries[1], Cases::Profiles[0].Title);
    EXPECT_EQ(profiles.SelectedEntry, 0);
    EXPECT_EQ(form.Controls().DifficultyList.Entries,
              (std::vector<std::string>{"Low", "Medium", "High"}));
    // The seed passed to the constructor is shown as the box's text.
    EXPECT_EQ(form.Controls().txtSeed.Caption, "12345");
}

TEST(RandomCaseForm, OkAsksForTheChosenCase) {
    RandomCaseForm any(7);
    any.cmdOKClick();
    ASSERT_TRUE(any.Hidden() && any.Chosen());
    // With "Any" selected the request names no profile, and the difficulty defaults to Medium.
    EXPECT_FALSE(any.Chosen()->Kind.has_value());
    EXPECT_EQ(any.Chosen()->Responses, Cases::Difficulty::Medium);
    EXPECT_EQ(any.Chosen()->Seed, 7u);

    RandomCaseForm chosen(7);
    // Entry 3 is Profiles[2], because "Any" takes entry 0.
    chosen.ProfileListClick(3);
    chosen.DifficultyListClick(2);
    // Spaces are trimmed, and 4294967295, the largest unsigned 32-bit value, is accepted.
    chosen.txtSeedChange(" 4294967295 ");
    chosen.cmdOKClick();
    ASSERT_TRUE(chosen.Chosen());
    EXPECT_EQ(chosen.Chosen()->Kind, Cases::Profiles[2].Named);
    EXPECT_EQ(chosen.Chosen()->Responses, Cases::Difficulty::High);
    EXPECT_EQ(chosen.Chosen()->Seed, 4294967295u);
}

TEST(RandomCaseForm, ASeedThatIsNoWholeNumberIsToldAndTheDialogStays) {
    for (const char* bad : {"", "-1", "4294967296", "12a", "1.5"}) {
        ScriptedUserInterface ui;
        // The warning is declared before OK is clicked, since the click is what shows it.
        ui.ExpectWarning(Cases::SeedProblem);
        RandomCaseForm form(7);
        form.txtSeedChange(bad);
        form.cmdOKClick();
        // A refused seed keeps the dialog open with nothing chosen, for each bad text including
        // "1.5".
        EXPECT_FALSE(form.Hidden()) << bad;
        EXPECT_FALSE(form.Chosen()) << bad;
    }
}

TEST(RandomCaseForm, CancelAsksForNothing) {
    RandomCaseForm form(7);
    form.cmdCancelClick();
    EXPECT_TRUE(form.Hidden());
    // Cancel hides the dialog without making a request.
    EXPECT_FALSE(form.Chosen());
}

} // namespace

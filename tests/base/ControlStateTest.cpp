/*
 * Checks ControlList lookups by exact name and array index, and the option-group helpers. Clicking
 * an enabled, visible option checks it and unchecks the others. Clicking a disabled or hidden
 * option changes nothing and returns false. An index outside the group throws out_of_range and
 * leaves the selection as it was.
 */
#include "base/ControlState.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ControlStateTest, ListFindsControlsByNameAndArrayIndex) {
    const ControlState single{.Caption = "Present"};
    const ControlArray<2> options{{{.Caption = "Left"}, {.Caption = "Right"}}};
    ControlList list;
    list.Add("cmdSignalPresent", single);
    // An array is added under one name but gives one entry per element, so these two options plus
    // the single control make three entries.
    list.Add("optCh1Ear", options);

    EXPECT_EQ(list.Find("cmdSignalPresent"), &single);
    EXPECT_EQ(list.Find("optCh1Ear", 1), &options[1]);
    EXPECT_EQ(list.Find("optCh1Ear"), nullptr) << "an array element needs its index";
    EXPECT_EQ(list.Find("optCh1Ear", 2), nullptr);
    EXPECT_EQ(list.Find("cmdsignalpresent"), nullptr) << "names are matched exactly";
    EXPECT_EQ(list.Entries().size(), 3u);
}

TEST(ControlStateTest, ClickingAnOptionSelectsItAlone) {
    ControlArray<3> options{{{.Checked = true}, {}, {}}};
    EXPECT_TRUE(ClickOption(options, 2));
    EXPECT_EQ(SelectedOption(options), 2);
    EXPECT_FALSE(options[0].Checked);
}

TEST(ControlStateTest, AnOptionThatTakesNoInputIgnoresTheClick) {
    ControlArray<2> options{{{.Checked = true}, {.Enabled = false}}};
    EXPECT_FALSE(ClickOption(options, 1));
    // Only Visible is cleared here, so being hidden alone is enough for the click to be ignored.
    options[1] = {.Visible = false};
    EXPECT_FALSE(ClickOption(options, 1));
    EXPECT_EQ(SelectedOption(options), 0);
}

TEST(ControlStateTest, AnIndexOutsideTheGroupThrowsAndChangesNothing) {
    ControlArray<2> options{{{.Checked = true}, {}}};
    EXPECT_THROW(ClickOption(options, 2), std::out_of_range);
    EXPECT_THROW(ClickOption(options, -1), std::out_of_range);
    EXPECT_EQ(SelectedOption(options), 0);
    // With no option checked, SelectedOption returns NoIndex.
    EXPECT_EQ(SelectedOption(ControlArray<2>{}), NoIndex);
}

} // namespace

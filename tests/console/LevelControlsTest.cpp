/*
 * Drives an AudiometerMainForm through its click handlers and checks the captions, ranges, flags
 * and colours of its controls. The tests cover the starting state, the level spinners' limits and
 * 1 dB steps, how channel 2 follows channel 1 when levels are linked, and how the channel 2 source
 * changes the links and continuous masking. They also check how the tone and noise frequency dials
 * step, link, snap to the grid and are held at 4000 when channel 1 goes to bone. Most tests use
 * the fixture's form. Tests with several cases build a fresh console from the same services for
 * each case.
 */
#include "ConsoleTest.h"
#include "console/FrequencyDial.h"

#include <set>
#include <utility>

namespace {

using namespace ConsoleOptions;
using FrequencyDial::Coarse, FrequencyDial::Fine, FrequencyDial::Standard;

class LevelControlsTest : public ConsoleTest {
protected:
    // These helpers read back the captions of the channel 1 and channel 2 level labels and of the
    // tone and noise frequency labels, as text.
    const std::string& Level1() const { return Controls().SignalLevelLabel.Caption; }
    const std::string& Level2() const { return Controls().MaskingLevelLabel.Caption; }
    const std::string& Tone() const { return Controls().lblTone1Frequency.Caption; }
    const std::string& Noise() const { return Controls().lblNoiseFrequency.Caption; }

    // Each call switches the layout between simple and advanced, so a second call returns to
    // simple.
    void Advanced() { form.mnuOptionsAdvancedClick(); }
    // Each call switches the frequency link, but only in the advanced layout.
    void Unlink() { form.mnuFrequenciesLinkedClick(); }
};

TEST_F(LevelControlsTest, StartsAsALeftEarphoneToneAgainstRightEarphoneNoise) {
    const ConsoleControls& c = Controls();
    EXPECT_EQ(c.Window.Caption, "Default patient");
    EXPECT_FALSE(Variables().AdvancedLayout);
    EXPECT_EQ(c.lblCh1Frequency.Caption, "Frequency");
    EXPECT_FALSE(c.NoiseFrame.Visible);
    // Both dials start at 1000 and the levels at 30 and 0, and later tests count their steps from
    // these values.
    EXPECT_EQ(std::make_pair(Tone(), Noise()),
              std::make_pair(std::string("1000"), std::string("1000")));
    EXPECT_EQ(std::make_pair(Level1(), Level2()),
              std::make_pair(std::string("30"), std::string("0")));
    EXPECT_EQ(SelectedOption(c.optCh1Ear), 0);
    EXPECT_EQ(SelectedOption(c.optCh2Ear), 1);
    EXPECT_EQ(SelectedOption(c.optCh1Transducer), Earphone);
    EXPECT_EQ(SelectedOption(c.optCh2Transducer), Earphone);
    EXPECT_EQ(SelectedOption(c.optCh2Source), NoiseSource);
    EXPECT_EQ(c.UpDown1.Range, (SpinnerRange{-10, 120, 5}));
    EXPECT_EQ(c.UpDown2.Range, (SpinnerRange{-10, 120, 5}));
    for (const ControlState* link : {&c.chkCh1Ch2HLlink, &c.chkCh1Ch2PresentLink}) {
        EXPECT_FALSE(link->Checked || link->Enabled || link->Visible) << link->Caption;
    }
    EXPECT_TRUE(c.chkCh2Continuous.Enabled);
    EXPECT_FALSE(c.chkCh2Continuous.Checked);
    // The frequency link starts on, but its menu stays hidden until the advanced layout.
    EXPECT_TRUE(c.mnuFrequenciesLinked.Checked);
    EXPECT_FALSE(c.mnuFrequenciesLinked.Visible);
    EXPECT_FALSE(c.mnuOptionsAdvanced.Checked || c.mnu1dBsteps.Checked);
    for (const ControlState* light :
         {&c.ResponsePresentLabel, &c.lblCh1Present, &c.lblCh2Present}) {
        EXPECT_EQ(light->BackColour, std::nullopt) << light->Caption;
    }
    EXPECT_FALSE(c.StatusLabel.Visible);
    EXPECT_FALSE(c.ResponseTimer.Enabled);
    const ConsoleVariables& v = Variables();
    EXPECT_EQ(std::make_pair(v.Ch1Ear, v.Ch2Ear), std::make_pair(std::int16_t{0}, std::int16_t{1}));
    EXPECT_TRUE(v.FrequenciesLinked);
    EXPECT_FALSE(v.Ch1Bone || v.SameEarWarned);
}

TEST_F(LevelControlsTest, EveryControlIsListedOnceUnderItsName) {
    const ControlList list = form.ListControls();
    // Entries are keyed by name and index, so each element of a control array such as optCh2Source
    // counts once.
    std::set<std::pair<std::string_view, std::int16_t>> seen;
    for (const ControlEntry& entry : list.Entries()) {
        EXPECT_TRUE(seen.emplace(entry.Name, entry.Index).second) << entry.Name;
    }
    // Find looks controls up by their names exactly as the form spells them, with an index for
    // elements of a control array.
    EXPECT_EQ(list.Find("AudiometerMainForm"), &Controls().Window);
    EXPECT_EQ(list.Find("optCh2Source", 1), &Controls().optCh2Source[1]);
    EXPECT_EQ(list.Find("mnuFileOPen"), &Controls().mnuFileOPen);
    EXPECT_EQ(list.Find("cmdSignalPresent")->ToolTip, "Hold down for signal");
    EXPECT_EQ(list.Find("Label8")->BackColour, (Rgb{192, 255, 192}));
}

TEST_F(LevelControlsTest, LevelsStepWithinTheirLimits) {
    struct Case {
        const char* Name;
        std::int16_t Ch1Transducer;
        int Ups;
        int Downs;
        const char* Level;
    };
    const Case cases[] = {
        {"one step up", Earphone, 1, 0, "35"},
        {"air conduction tops at 120", Earphone, 30, 0, "120"},
        {"the bottom is -10", Earphone, 0, 30, "-10"},
        {"bone tops at 75", Bone, 30, 0, "75"},
        {"bone bottom is -10", Bone, 0, 30, "-10"},
    };
    // A fresh console per case keeps the level reached in one case from carrying into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        AudiometerMainForm console(services);
        // The transducer is set before stepping, so the bone limit of 75 applies while stepping.
        // Thirty ups from 30 would otherwise pass 120.
        console.optCh1TransducerClick(c.Ch1Transducer);
        for (int i = 0; i < c.Ups; ++i) {
            console.UpDown1Click(Up);
        }
        for (int i = 0; i < c.Downs; ++i) {
            console.UpDown1Click(Down);
        }
        EXPECT_EQ(console.Controls().SignalLevelLabel.Caption, c.Level);
    }
}

TEST_F(LevelControlsTest, BoneLowersTheLimitAndPullsAHigherLevelDownToIt) {
    struct Case {
        int Ups; // from 30 in steps of 5
        const char* Level;
    };
    // Counting from 30 in steps of 5, 14 ups give 100, 18 reach the cap of 120, 9 give 75 and 8
    // give 70. Only levels above 75 are pulled down to 75.
    for (const Case& c : {Case{14, "75"}, Case{18, "75"}, Case{9, "75"}, Case{8, "70"}}) {
        AudiometerMainForm console(services);
        for (int i = 0; i < c.Ups; ++i) {
            console.UpDown1Click(Up);
        }
        console.optCh1TransducerClick(Bone);
        EXPECT_EQ(console.Controls().SignalLevelLabel.Caption, c.Level) << c.Ups;
        EXPECT_EQ(console.Controls().UpDown1.Range->Maximum, 75);
    }
    // On the fixture's form, bone pulls 100 down to 75. Going back to earphone restores the
    // maximum of 120 but leaves the level at 75.
    ClickUpDown1(Up, 14); // 100
    form.optCh1TransducerClick(Bone);
    form.optCh1TransducerClick(Earphone);
    EXPECT_EQ(Controls().UpDown1.Range->Maximum, 120);
    EXPECT_EQ(Level1(), "75") << "leaving bone does not give the level back";
}

TEST_F(LevelControlsTest, ALevelPulledDownByBoneIsFollowedByALinkedChannel2) {
    form.optCh2SourceClick(ToneSource);
    // With the HL link on, channel 2 takes channel 1's 90. When bone pulls channel 1 down to 75,
    // channel 2 follows it.
    ClickUpDown1(Up, 12); // 90
    form.chkCh1Ch2HLlinkClick(true);
    EXPECT_EQ(Level2(), "90");
    form.optCh1TransducerClick(Bone);
    EXPECT_EQ(Level1(), "75");
    EXPECT_EQ(Level2(), "75");
}

TEST_F(LevelControlsTest, Channel2TopsAt120WhateverItsTransducer) {
    form.optCh2TransducerClick(Bone);
    // Thirty ups from 0 would pass 120, so this shows channel 2 keeps the 120 limit even on bone.
    for (int i = 0; i < 30; ++i) {
        form.UpDown2Click(Up);
    }
    EXPECT_EQ(Level2(), "120");
}

TEST_F(LevelControlsTest, OneDecibelStepsMoveBothDialsByOneUntilSwitchedOff) {
    form.mnu1dBstepsClick();
    EXPECT_TRUE(Controls().mnu1dBsteps.Checked);
    // With 1 dB steps, three ups take channel 1 from 30 to 33 and one down takes channel 2 from 0
    // to -1. Once the steps are switched off, one up adds 5, which gives 38.
    ClickUpDown1(Up, 3);
    form.UpDown2Click(Down);
    EXPECT_EQ(Level1(), "33");
    EXPECT_EQ(Level2(), "-1");
    form.mnu1dBstepsClick();
    form.UpDown1Click(Up);
    EXPECT_EQ(Level1(), "38");
    EXPECT_EQ(Controls().UpDown2.Range->Step, 5);
}

TEST_F(LevelControlsTest, LinkHLMakesChannel2FollowChannel1) {
    form.optCh2SourceClick(ToneSource);
    ClickUpDown1(Up, 3); // 45
    form.chkCh1Ch2HLlinkClick(true);
    EXPECT_EQ(Level2(), "45");
    EXPECT_FALSE(Controls().UpDown2.Enabled);
    // While linked, channel 1 going from 45 to 50 carries channel 2 with it. Unlinking keeps 50,
    // and after that the two spinners move each channel alone: 55 and 45.
    form.UpDown1Click(Up);
    EXPECT_EQ(Level2(), "50");
    form.UpDown2Click(Down);
    EXPECT_EQ(Level2(), "50") << "the channel 2 spinner does nothing while linked";
    form.chkCh1Ch2HLlinkClick(false);
    EXPECT_EQ(Level2(), "50");
    form.UpDown1Click(Up);
    form.UpDown2Click(Down);
    EXPECT_EQ(Level1(), "55");
    EXPECT_EQ(Level2(), "45");
}

TEST_F(LevelControlsTest, TheNoiseSourceUnchecksAndHidesBothLinks) {
    // Only a tone source on channel 2 offers the links, and with them checked the channel 2
    // spinner and masker button are disabled. Switching back to noise unchecks and hides the links
    // and enables these controls again.
    form.optCh2SourceClick(ToneSource);
    const ConsoleControls& c = Controls();
    EXPECT_TRUE(c.chkCh1Ch2HLlink.Visible && c.chkCh1Ch2HLlink.Enabled);
    EXPECT_TRUE(c.chkCh1Ch2PresentLink.Visible && c.chkCh1Ch2PresentLink.Enabled);
    EXPECT_FALSE(c.chkCh2Continuous.Enabled);
    form.chkCh1Ch2HLlinkClick(true);
    form.chkCh1Ch2PresentLinkClick(true);
    EXPECT_FALSE(c.UpDown2.Enabled || c.cmdMaskerPresent.Enabled);

    form.optCh2SourceClick(NoiseSource);
    for (const ControlState* link : {&c.chkCh1Ch2HLlink, &c.chkCh1Ch2PresentLink}) {
        EXPECT_FALSE(link->Checked || link->Enabled || link->Visible) << link->Caption;
    }
    EXPECT_TRUE(c.UpDown2.Enabled && c.cmdMaskerPresent.Enabled);
    EXPECT_TRUE(c.chkCh2Continuous.Enabled);
}

TEST_F(LevelControlsTest, TheToneSourceEndsContinuousMasking) {
    // Continuous masking lights lblCh2Present blue. Switching to a tone source unchecks and
    // disables the option and turns the light white.
    form.chkCh2ContinuousClick(true);
    EXPECT_EQ(Controls().lblCh2Present.BackColour, (Rgb{0, 0, 255}));
    form.optCh2SourceClick(ToneSource);
    EXPECT_FALSE(Controls().chkCh2Continuous.Checked || Controls().chkCh2Continuous.Enabled);
    EXPECT_EQ(Controls().lblCh2Present.BackColour, (Rgb{255, 255, 255}));
    EXPECT_TRUE(Controls().cmdMaskerPresent.Enabled);
}

TEST_F(LevelControlsTest, LinkedDialsMoveTogetherFromEitherSpinner) {
    // The frequencies start linked, so the tone spinner also moves the noise dial from 1000 to
    // 2000. In the advanced layout the noise spinner moves the tone dial as well.
    form.UpDown3Click(Up);
    EXPECT_EQ(Noise(), "2000");
    Advanced();
    form.UpDown4Click(Down);
    EXPECT_EQ(Tone(), "1000");
    Unlink();
    form.UpDown3Click(Up);
    form.UpDown4Click(Down);
    EXPECT_EQ(Tone(), "2000");
    EXPECT_EQ(Noise(), "500");
    // When unlinked, the dials move apart to 2000 and 500. Linking again copies the tone dial, so
    // the noise dial becomes 2000.
    Unlink(); // linking again copies the tone dial
    EXPECT_EQ(Noise(), "2000");
}

TEST_F(LevelControlsTest, BoneBringsHighFrequenciesDownTo4000) {
    struct Case {
        const char* Name;
        int ToneUps; // Standard steps up from 1000
        bool Linked;
        const char* Tone;
        const char* Noise;
    };
    // Four Standard ups take the tone from 1000 through 2000, 3000 and 4000 to 6000. Bone lowers
    // it to 4000. An unlinked noise dial was never moved, so it stays at 1000.
    const Case cases[] = {
        {"6000, linked", 4, true, "4000", "4000"},
        {"6000, unlinked", 4, false, "4000", "1000"},
        {"exactly 4000", 3, true, "4000", "4000"},
        {"3000 stays", 2, true, "3000", "3000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        AudiometerMainForm console(services);
        console.mnuOptionsAdvancedClick();
        if (!c.Linked) {
            console.mnuFrequenciesLinkedClick();
        }
        for (int i = 0; i < c.ToneUps; ++i) {
            console.UpDown3Click(Up);
        }
        console.optCh1TransducerClick(Bone);
        EXPECT_TRUE(console.Variables().Ch1Bone);
        EXPECT_EQ(console.Controls().lblTone1Frequency.Caption, c.Tone);
        EXPECT_EQ(console.Controls().lblNoiseFrequency.Caption, c.Noise);
    }
}

TEST_F(LevelControlsTest, BoneBringsAFineStepAbove4000Down) {
    Advanced();
    for (int i = 0; i < 3; ++i) {
        // Three Standard ups reach 4000, and a Fine step then gives 4005, which bone lowers to
        // 4000. A Standard step from 4000 then wraps to 250 because bone ends the grid there.
        form.UpDown3Click(Up); // to 4000
    }
    form.optToneStepClick(Fine);
    form.UpDown3Click(Up);
    EXPECT_EQ(Tone(), "4005");
    form.optCh1TransducerClick(Bone);
    EXPECT_EQ(Tone(), "4000");
    form.optToneStepClick(Standard);
    form.UpDown3Click(Up);
    EXPECT_EQ(Tone(), "250") << "with bone the grid wraps after 4000";
}

// Fine then Standard takes 1005 back to 1000. Coarse from 2000 gives 2050, which is off the grid,
// so Standard snaps both linked dials to 1000. Unlinked, a Coarse noise step to 1050 also snaps
// back to 1000.
TEST_F(LevelControlsTest, ChoosingStandardSnapsTheDialToTheGrid) {
    Advanced();
    form.optToneStepClick(Fine);
    form.UpDown3Click(Up);
    EXPECT_EQ(Tone(), "1005");
    form.optToneStepClick(Standard);
    EXPECT_EQ(Tone(), "1000");

    form.UpDown3Click(Up); // 2000
    form.optToneStepClick(Coarse);
    form.UpDown3Click(Up);
    EXPECT_EQ(Noise(), "2050");
    form.optToneStepClick(Standard);
    EXPECT_EQ(Tone(), "1000") << "2050 is off the grid";
    EXPECT_EQ(Noise(), "1000");

    Unlink();
    form.optNoiseStepClick(Coarse);
    form.UpDown4Click(Up);
    form.optNoiseStepClick(Standard);
    EXPECT_EQ(Noise(), "1000");
    EXPECT_EQ(Variables().NoiseStepMode, Standard);
}

TEST_F(LevelControlsTest, StepModesAreChosenInTheAdvancedLayoutAndStayInForce) {
    // In the simple layout the step choice is ignored. Fine chosen in the advanced layout stays in
    // force after returning to simple, so one up moves both linked dials from 1000 to 1005.
    form.optToneStepClick(Fine);
    EXPECT_EQ(Variables().ToneStepMode, Standard) << "hidden in the simple layout";
    Advanced();
    EXPECT_TRUE(Controls().NoiseFrame.Visible && Controls().optToneStep[Fine].Visible);
    EXPECT_EQ(Controls().lblCh1Frequency.Caption, "Tone");
    EXPECT_TRUE(Controls().mnuFrequenciesLinked.Visible);
    form.optToneStepClick(Fine);
    Advanced(); // back to simple
    EXPECT_FALSE(Controls().optToneStep[Fine].Visible);
    form.UpDown3Click(Up);
    EXPECT_EQ(Tone(), "1005");
    EXPECT_EQ(Noise(), "1005");
}

TEST_F(LevelControlsTest, LeavingTheAdvancedLayoutLinksTheFrequenciesAgain) {
    Advanced();
    Unlink();
    form.UpDown3Click(Up);
    form.UpDown4Click(Down);
    ASSERT_EQ(std::make_pair(Tone(), Noise()),
              std::make_pair(std::string("2000"), std::string("500")));
    // Leaving the advanced layout links the dials again and copies the tone's 2000 to the noise
    // dial. It also hides the link menu and the noise frame and restores the "Frequency" caption.
    Advanced();
    EXPECT_EQ(Noise(), "2000");
    EXPECT_TRUE(Variables().FrequenciesLinked);
    EXPECT_TRUE(Controls().mnuFrequenciesLinked.Checked);
    EXPECT_FALSE(Controls().mnuFrequenciesLinked.Visible);
    EXPECT_FALSE(Controls().NoiseFrame.Visible);
    EXPECT_EQ(Controls().lblCh1Frequency.Caption, "Frequency");
}

TEST_F(LevelControlsTest, TheFrequencyLinkIsOnlyOfferedInTheAdvancedLayout) {
    // In the simple layout Unlink changes nothing. Only after switching to the advanced layout
    // does it clear the link.
    Unlink();
    EXPECT_TRUE(Variables().FrequenciesLinked);
    Advanced();
    Unlink();
    EXPECT_FALSE(Variables().FrequenciesLinked);
    EXPECT_FALSE(Controls().mnuFrequenciesLinked.Checked);
}

} // namespace

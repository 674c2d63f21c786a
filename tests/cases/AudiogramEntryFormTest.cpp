/*
 * Tests the audiogram entry dialog by calling its event handlers and checking what it collects and
 * shows. The handlers cover the name, threshold boxes, chart clicks, ear and conduction options,
 * difficulty list, seed, save and close. The checks cover the target it collects, the box
 * captions, the problem list, the status label and whether Save is enabled. Each test gets a fresh
 * form over a patient file in a temporary directory, which the fixture fills with an index and one
 * patient, so a save adds the second record. Messages the form must show are declared on ui before
 * the call that shows them. The form's result is cross-checked against a direct Cases::Build call
 * and against thresholds read back from the saved record.
 */
#include "cases/AudiogramEntryForm.h"
#include "analysis/Expected.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

namespace {

using Cases::AudiogramEntryForm;
using Cases::Threshold;

// Grid index 3 is the point the problem texts below call 2000 Hz, and index 5 the one they call
// 4000 Hz.
constexpr std::int16_t Hz2000 = 3; // grid indexes
constexpr std::int16_t Hz4000 = 5;

class AudiogramEntryFormTest : public ::testing::Test {
protected:
    // This body runs after every member, form included, has been constructed, so the file gets its
    // index and first patient after the form was given the path; the save test relies on this
    // patient being record 1.
    AudiogramEntryFormTest() {
        Patient first;
        first.WriteFileIndex(database);
        first.AddPatientToFile(database);
    }

    // Tests for one exact text among possibly several problems, for cases where the builder may
    // list more than one refusal.
    bool Lists(const std::string& Problem) const {
        const auto& problems = form.Problems();
        return std::find(problems.begin(), problems.end(), Problem) != problems.end();
    }

    ScriptedUserInterface ui;
    TempDirectory directory;
    // Members are initialised in declaration order, so this path exists before form, declared
    // below, is built from it.
    std::string database = directory.File("patients.dat");
    AudiogramEntryForm form{database};
};

TEST_F(AudiogramEntryFormTest, StartsFromNormalHearingAndAsksOnlyForAName) {
    for (const Ear side : BothEars) {
        for (std::size_t k = 0; k < modSim::GridSize; ++k) {
            EXPECT_EQ(form.Wanted().Of(side).Air[k], Threshold::At(10));
            EXPECT_FALSE(form.Wanted().Of(side).Bone[k].has_value());
            EXPECT_EQ(form.Controls().Boxes(side, Conduction::Air)[k].Caption, "10");
            EXPECT_EQ(form.Controls().Boxes(side, Conduction::Bone)[k].Caption, "");
        }
    }
    // The default target builds even without a name: the missing name is the only problem, and it
    // alone keeps Save disabled.
    ASSERT_TRUE(form.Result().Made.has_value());
    EXPECT_EQ(form.Problems(), std::vector<std::string>{"Enter a name for the patient."});
    EXPECT_FALSE(form.Controls().cmdSave.Enabled);

    // Once the name is given the problem list is empty, so the status switches to ready and Save
    // is enabled.
    form.txtNameChange("Mrs Normal");
    EXPECT_TRUE(form.Problems().empty());
    EXPECT_EQ(form.Controls().lblStatus.Caption, "Ready to save as a new patient.");
    EXPECT_TRUE(form.Controls().cmdSave.Enabled);
}

// One typed box text, the target value it should leave at that point, and the single problem it
// should raise.
struct Typing {
    Ear Side;
    Conduction Kind;
    const char* Text;
    std::optional<Threshold> Wanted; // in the target; for bone, empty is bone as air
    const char* Problem;             // empty when the text is a threshold
};

// Google Test calls this to name a failing parameter, for example Right air " -10 ", instead of
// dumping its bytes.
void PrintTo(const Typing& Case, std::ostream* Out) {
    *Out << Case.Side << (Case.Kind == Conduction::Air ? " air \"" : " bone \"") << Case.Text
         << "\"";
}

class TypedThreshold : public AudiogramEntryFormTest,
                       public ::testing::WithParamInterface<Typing> {};

// A text that is no threshold is named and stops saving; the target keeps the threshold before.
TEST_P(TypedThreshold, IsTakenOrNamed) {
    const Typing& typed = GetParam();
    form.txtNameChange("Mr Typed");
    // Every case writes at 2000 Hz after a name is given, so the name problem never mixes with the
    // one under test.
    form.ThresholdBoxChange(typed.Side, typed.Kind, Hz2000, typed.Text);
    // The box keeps the text exactly as typed, even a refused one.
    EXPECT_EQ(form.Controls().Boxes(typed.Side, typed.Kind)[Hz2000].Caption, typed.Text);
    const Cases::EarTarget& ear = form.Wanted().Of(typed.Side);
    if (typed.Kind == Conduction::Air) {
        // For a refused text this is the value from before: the default 10 dB for air, or empty
        // for bone.
        EXPECT_EQ(ear.Air[Hz2000], typed.Wanted);
    } else {
        EXPECT_EQ(ear.Bone[Hz2000], typed.Wanted);
    }
    const std::string problem = typed.Problem;
    EXPECT_EQ(form.Problems(),
              problem.empty() ? std::vector<std::string>{} : std::vector<std::string>{problem});
    // The visible list shows the same entries, in the same order, as Problems().
    EXPECT_EQ(form.Controls().ProblemList.Entries, form.Problems());
    EXPECT_EQ(form.Controls().cmdSave.Enabled, problem.empty());
}

// The accepted texts show that surrounding spaces are ignored, that "nr" in lower case is taken as
// no response, and that blank bone means bone as air. Blank air is refused with a message of its
// own. Only the bone message offers "nothing" as an answer.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedThreshold,
    ::testing::Values(
        Typing{Ear::Right, Conduction::Air, "60", Threshold::At(60), ""},
        Typing{Ear::Right, Conduction::Air, " -10 ", Threshold::At(-10), ""},
        Typing{Ear::Right, Conduction::Air, "nr", Threshold::NoResponse(), ""},
        Typing{Ear::Left, Conduction::Bone, "5", Threshold::At(5), ""},
        Typing{Ear::Left, Conduction::Bone, "  ", std::nullopt, ""},
        Typing{Ear::Right, Conduction::Air, "6o", Threshold::At(10),
               "Right air, 2000 Hz: \"6o\" is no threshold; type dB HL, or NR for no response"},
        Typing{Ear::Right, Conduction::Air, "", Threshold::At(10),
               "Right air, 2000 Hz: type dB HL, or NR for no response"},
        Typing{Ear::Left, Conduction::Bone, "99999", std::nullopt,
               "Left bone, 2000 Hz: \"99999\" is no threshold; type dB HL, or NR for no "
               "response, or nothing for bone as air"}));

TEST_F(AudiogramEntryFormTest, TheBuildersRefusalsAreListedInWordsAndStopSaving) {
    form.txtNameChange("Mr Impossible");
    // With the right ear's air at 60 dB, bone at 70 dB lies above it, which the builder refuses.
    // The box texts themselves are both valid thresholds.
    form.ThresholdBoxChange(Ear::Right, Conduction::Air, Hz2000, "60");
    form.ThresholdBoxChange(Ear::Right, Conduction::Bone, Hz2000, "70");
    // A refusal leaves the form with no built patient; the refusal's description appears among the
    // problems, and the status changes to "Cannot be saved yet:".
    EXPECT_FALSE(form.Result().Made.has_value());
    EXPECT_TRUE(Lists("Right bone, 2000 Hz: the bone threshold lies above the air threshold"));
    EXPECT_EQ(form.Controls().lblStatus.Caption, "Cannot be saved yet:");
    EXPECT_FALSE(form.Controls().cmdSave.Enabled);

    // Bringing bone down to 20 dB, under the 60 dB air, clears the refusal, so a patient is built
    // again.
    form.ThresholdBoxChange(Ear::Right, Conduction::Bone, Hz2000, "20");
    EXPECT_TRUE(form.Result().Made.has_value());
    EXPECT_TRUE(form.Controls().cmdSave.Enabled);
}

TEST_F(AudiogramEntryFormTest, AClickSetsTheChosenEarAndConductionOnTheFiveDecibelGrid) {
    // The level snaps to the nearest 5 dB: 21.4 becomes 20.
    form.ChartClick(Hz2000, 21.4); // the right ear by air at first
    EXPECT_EQ(form.Wanted().Of(Ear::Right).Air[Hz2000], Threshold::At(20));
    EXPECT_EQ(form.Controls().Boxes(Ear::Right, Conduction::Air)[Hz2000].Caption, "20");

    form.optEarClick(Index(Ear::Left));
    form.optConductionClick(static_cast<std::int16_t>(Conduction::Bone));
    // -3.0 lies 2 dB from -5 and 3 dB from 0, so it snaps to -5.
    form.ChartClick(Hz4000, -3.0);
    EXPECT_EQ(form.Wanted().Of(Ear::Left).Bone[Hz4000], Threshold::At(-5));
    EXPECT_EQ(form.Controls().Boxes(Ear::Left, Conduction::Bone)[Hz4000].Caption, "-5");
    // -6.0 also snaps to -5.
    form.ChartClick(Hz4000, -6.0); // the same point again: bone as air
    EXPECT_FALSE(form.Wanted().Of(Ear::Left).Bone[Hz4000].has_value());
    EXPECT_EQ(form.Controls().Boxes(Ear::Left, Conduction::Bone)[Hz4000].Caption, "");

    form.optConductionClick(static_cast<std::int16_t>(Conduction::Air));
    // 131 dB is held to 120 dB, the top of the chart, and -40 dB to -10 dB, its bottom.
    form.ChartClick(0, 131.0); // beyond the chart: its edges
    form.ChartClick(1, -40.0);
    EXPECT_EQ(form.Wanted().Of(Ear::Left).Air[0], Threshold::At(120));
    EXPECT_EQ(form.Wanted().Of(Ear::Left).Air[1], Threshold::At(-10));
    // With the left ear chosen, the right ear keeps its default 10 dB at that index.
    EXPECT_EQ(form.Wanted().Of(Ear::Right).Air[0], Threshold::At(10));
}

TEST_F(AudiogramEntryFormTest, TheSeedAndTheDifficultyGoToTheBuilder) {
    form.DifficultyListClick(static_cast<std::int16_t>(Cases::Difficulty::High));
    form.txtSeedChange("4711");
    EXPECT_EQ(form.Wanted().Responses, Cases::Difficulty::High);
    // A direct build of the same target with seed 4711 serves as the reference: the form must
    // build with the typed seed.
    const Cases::Built expected = Cases::Build(form.Wanted(), 4711);
    ASSERT_TRUE(form.Result().Made && expected.Made);
    EXPECT_EQ(form.Result().Made->GetLearphoneToR(0), expected.Made->GetLearphoneToR(0));
    // High is stored in the patient as difficulty level 2.
    EXPECT_EQ(form.Result().Made->GetDifficultyLevel(), 2);

    // The name is set first so that the seed problem is the only entry listed.
    form.txtNameChange("Mr Seed");
    // A negative number, 2^32 (one past the largest 32-bit unsigned value), trailing letters and
    // an empty box are each refused with the same text.
    for (const char* bad : {"-1", "4294967296", "12a", ""}) {
        form.txtSeedChange(bad);
        EXPECT_EQ(form.Problems(), std::vector<std::string>{Cases::SeedProblem}) << bad;
        EXPECT_FALSE(form.Controls().cmdSave.Enabled) << bad;
    }
}

TEST_F(AudiogramEntryFormTest, SaveAddsThePatientThatShowsTheTargetToTheFile) {
    form.ThresholdBoxChange(Ear::Right, Conduction::Air, Hz2000, "60");
    form.ThresholdBoxChange(Ear::Right, Conduction::Bone, Hz2000, "20");
    // The right ear at 2000 Hz gets a 40 dB air-bone gap (air 60, bone 20). The left ear gets a 45
    // dB air point at 4000 Hz.
    form.ThresholdBoxChange(Ear::Left, Conduction::Air, Hz4000, "45");
    form.DifficultyListClick(static_cast<std::int16_t>(Cases::Difficulty::Low));
    // The surrounding spaces are trimmed, as the status text and the stored name show.
    form.txtNameChange("  Mr Gap  ");
    form.cmdSaveClick();
    EXPECT_EQ(form.SavedCount(), 1);
    EXPECT_EQ(form.Controls().lblStatus.Caption, "\"Mr Gap\" is saved as a new patient.");

    Patient read;
    // The fixture's patient is record 1, so the saved one is record 2 of 2.
    ASSERT_EQ(read.GetNumberOfPatients(database), 2);
    ASSERT_EQ(read.ReadPatientFromFile(database, 2), 0);
    EXPECT_EQ(read.GetPatientName().substr(0, 6), "Mr Gap");
    // Low is stored as difficulty level 0.
    EXPECT_EQ(read.GetDifficultyLevel(), 0);
    for (const Ear side : BothEars) {
        for (std::size_t k = 0; k < modSim::GridSize; ++k) {
            const std::int16_t f = modSim::GridFrequencies[k];
            const Cases::EarTarget& want = form.Wanted().Of(side);
            EXPECT_EQ(Expected::EarThreshold(read, side, Expected::Transducer::Earphone, f, 5),
                      want.Air[k].Level)
                << side << " " << f;
            // BoneAt(k) gives the bone level to compare at every point, including those whose bone
            // entry was left empty.
            EXPECT_EQ(Expected::EarThreshold(read, side, Expected::Transducer::Bone, f, 5),
                      want.BoneAt(k).Level)
                << side << " " << f;
        }
    }
    // Saving leaves the target as it was.
    EXPECT_EQ(form.Wanted().Of(Ear::Right).Bone[Hz2000], Threshold::At(20));

    form.txtNameChange("Mr Gap 2"); // the next change: what was saved is no longer told
    EXPECT_EQ(form.Controls().lblStatus.Caption, "Ready to save as a new patient.");
}

// As the patient editor's save tells it: the file's fault, then that nothing was added.
TEST_F(AudiogramEntryFormTest, AFileThatRefusesThePatientIsTold) {
    const std::string missing = directory.File("missing.dat");
    // This file was never created, so adding the patient fails.
    AudiogramEntryForm elsewhere(missing);
    elsewhere.txtNameChange("Mr Lost");
    // The two messages are expected in this order: first the missing file, then that no patient
    // was added.
    ui.Expect({.Text = "Unable to locate file [" + missing + "]", .Style = Ui::StyleStopOk});
    ui.ExpectWarning("Error adding new patient to database file");
    elsewhere.cmdSaveClick();
    EXPECT_EQ(elsewhere.SavedCount(), 0);
    // A failed save counts nothing, and the status stays at ready.
    EXPECT_EQ(elsewhere.Controls().lblStatus.Caption, "Ready to save as a new patient.");
}

TEST_F(AudiogramEntryFormTest, CloseHidesTheDialog) {
    // The form starts visible; only the close handler hides it.
    EXPECT_FALSE(form.Hidden());
    form.cmdCloseClick();
    EXPECT_TRUE(form.Hidden());
}

} // namespace

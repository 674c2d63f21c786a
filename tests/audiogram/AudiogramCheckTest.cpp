#include "audiogram/AudiogramCheck.h"
#include "Points.h"
#include "audiogram/UnlockedPatients.h"
#include "patient/Patient.h"

#include <gtest/gtest.h>

namespace {

using namespace Points;
using AudiogramCheck::Answer;
using AudiogramCheck::Mark;

struct GradeCase {
    AudiogramPoint Point;
    Answer Should;
    Mark Grade;
};

TEST(AudiogramCheck, EachPointIsMarkedByItsDistanceFromTheEarThreshold) {
    const Answer at30{30, 30, false};
    const Answer deaf{std::nullopt, std::nullopt, false};
    const Answer shadowed{70, 45, true};
    const GradeCase cases[] = {
        {Air(Left, 1000, 30), at30, Mark::Correct},
        {Air(Left, 1000, 35), at30, Mark::Correct},
        {Air(Left, 1000, 25), at30, Mark::Correct},
        {Air(Left, 1000, 36), at30, Mark::Close},
        {Air(Left, 1000, 40), at30, Mark::Close},
        {Air(Left, 1000, 20), at30, Mark::Close},
        {Air(Left, 1000, 41), at30, Mark::Wrong},
        {Air(Left, 1000, 19), at30, Mark::Wrong},
        {Air(Left, 1000, 120), deaf, Mark::Wrong},
        // Without a response: right while the ear threshold lies above the level.
        {Air(Left, 1000, 25, false), at30, Mark::Correct},
        {Air(Left, 1000, 30, false), at30, Mark::Wrong},
        {Air(Left, 1000, 50, false), at30, Mark::Wrong},
        {Air(Left, 1000, 120, false), deaf, Mark::Correct},
        // Where only masking finds the ear threshold, an unmasked point is never right.
        {Air(Right, 500, 45), shadowed, Mark::MaskingNeeded},
        {Air(Right, 500, 70), shadowed, Mark::MaskingNeeded},
        {Air(Right, 500, 45, false), shadowed, Mark::MaskingNeeded},
        {Masked(Air(Right, 500, 70), 60), shadowed, Mark::Correct},
        {Masked(Air(Right, 500, 50), 30), shadowed, Mark::Wrong},
        {Masked(Air(Right, 500, 65, false), 60), shadowed, Mark::Correct},
    };
    for (const GradeCase& row : cases) {
        EXPECT_EQ(AudiogramCheck::Grade(row.Point, row.Should), row.Grade)
            << "level " << row.Point.Level << (row.Point.Responded ? "" : " no response")
            << (row.Point.Masking ? " masked" : "");
    }
}

TEST(AudiogramCheck, RequiresAirFrom250To8000AndBoneFrom500To4000OnBothEars) {
    const std::vector<PointPlace> places = AudiogramCheck::RequiredPlaces();
    ASSERT_EQ(places.size(), 2u * (8 + 5));
    EXPECT_EQ(places.front(), (PointPlace{Left, Conduction::Air, 250}));
    EXPECT_EQ(places[8], (PointPlace{Left, Conduction::Bone, 500}));
    EXPECT_EQ(places[12], (PointPlace{Left, Conduction::Bone, 4000}));
    EXPECT_EQ(places.back(), (PointPlace{Right, Conduction::Bone, 4000}));
}

// The default patient: left ear 15 dB, right ear 35 dB on every transducer; right bone is heard
// unmasked by the left cochlea at 25 dB.
TEST(AudiogramCheck, ChecksThePatientsExpectedAudiogramAndCountsPerEar) {
    const TraineeAudiogram audiogram({
        Air(Left, 1000, 15),
        Air(Left, 2000, 25),
        Air(Left, 4000, 40),
        Air(Left, 1050, 15), // between grid frequencies: checked, but fills no required place
        Air(Right, 1000, 30),
        Bone(Right, 1000, 25),
        Masked(Bone(Right, 2000, 35), 40),
        Air(Right, 4000, 30, false),
    });
    const AudiogramCheck::Result result = AudiogramCheck::Check(audiogram, Patient(), true);
    ASSERT_EQ(result.Points.size(), audiogram.Points().size());
    std::vector<Mark> marks;
    for (const AudiogramCheck::PointMark& point : result.Points) {
        marks.push_back(point.Grade);
    }
    // In the audiogram's order: by ear, conduction, frequency.
    EXPECT_EQ(marks,
              (std::vector{Mark::Correct, Mark::Correct, Mark::Close, Mark::Wrong, Mark::Correct,
                           Mark::Correct, Mark::MaskingNeeded, Mark::Correct}));
    const auto& boneRight = result.Points[6];
    ASSERT_TRUE(boneRight.Values);
    EXPECT_EQ(*boneRight.Values, (Answer{35, 25, true}));

    EXPECT_EQ(result.Ears[Left],
              (AudiogramCheck::EarSummary{
                  .Correct = 2, .Close = 1, .Wrong = 1, .MaskingNeeded = 0, .Missing = 13 - 3}));
    EXPECT_EQ(result.Ears[Right],
              (AudiogramCheck::EarSummary{
                  .Correct = 3, .Close = 0, .Wrong = 0, .MaskingNeeded = 1, .Missing = 13 - 4}));
    EXPECT_EQ(result.Missing.size(), 26u - 7u);
    EXPECT_EQ(result.Missing.front(), (PointPlace{Left, Conduction::Air, 250}));
}

TEST(AudiogramCheck, ALevelOffTheFiveDecibelGridIsJudgedInOneDecibelSteps) {
    // The left ear answers from 12 dB in 1-dB steps: 7 dB is within 5 dB of it, not of 15.
    const TraineeAudiogram audiogram({Air(Left, 1000, 7)});
    const auto result = AudiogramCheck::Check(audiogram, Patient(), true);
    ASSERT_TRUE(result.Points[0].Values);
    EXPECT_EQ(result.Points[0].Values->EarThreshold, 12);
    EXPECT_EQ(result.Points[0].Grade, Mark::Correct);
}

TEST(AudiogramCheck, WithoutLeaveToShowValuesOnlyTheMarksRemain) {
    const TraineeAudiogram audiogram({Air(Left, 1000, 15), Bone(Right, 1000, 25)});
    const auto shown = AudiogramCheck::Check(audiogram, Patient(), true);
    const auto hidden = AudiogramCheck::Check(audiogram, Patient(), false);
    EXPECT_FALSE(hidden.ValuesShown);
    ASSERT_EQ(hidden.Points.size(), 2u);
    for (std::size_t i = 0; i < hidden.Points.size(); ++i) {
        EXPECT_FALSE(hidden.Points[i].Values);
        EXPECT_EQ(hidden.Points[i].Grade, shown.Points[i].Grade);
    }
    EXPECT_EQ(hidden.Ears, shown.Ears);
}

// A protected patient's values show only after its password was given in the editor this run.
TEST(UnlockedPatients, OnlyAnUnlockedOrUnprotectedPatientShowsItsValues) {
    UnlockedPatients unlocked;
    Patient open;
    EXPECT_TRUE(unlocked.ValuesMayShow(open));

    Patient locked;
    locked.SetPatientName("Exam patient");
    locked.SetProtected(true);
    locked.SetCheckNumberDirect(1234);
    EXPECT_FALSE(unlocked.ValuesMayShow(locked));
    unlocked.Add(open); // an unprotected patient opens nothing else
    EXPECT_FALSE(unlocked.ValuesMayShow(locked));
    unlocked.Add(locked);
    EXPECT_TRUE(unlocked.ValuesMayShow(locked));

    Patient sameNameOtherPassword = locked;
    sameNameOtherPassword.SetCheckNumberDirect(4321);
    EXPECT_FALSE(unlocked.ValuesMayShow(sameNameOtherPassword));
}

} // namespace

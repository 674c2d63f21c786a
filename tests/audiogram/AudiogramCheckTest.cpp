#include "audiogram/AudiogramCheck.h"
#include "audiogram/AudiogramNames.h"
#include "audiogram/CheckWords.h"
#include "Points.h"
#include "audiogram/UnlockedPatients.h"
#include "patient/Patient.h"

#include <gtest/gtest.h>

namespace {

using namespace Points;
using AudiogramCheck::Answer;
using AudiogramCheck::Mark;
using Expected::Transducer;

// Octaves always, half octaves where the patient's air thresholds either side differ by 20 dB:
// the default patient is flat, so it needs the octaves alone.
TEST(AudiogramCheck, RequiresTheOctavesOnBothEarsAndTheHalfOctavesWhereTheThresholdsDrop) {
    const std::vector<PointPlace> places = AudiogramCheck::RequiredPlaces(Patient());
    ASSERT_EQ(places.size(), 2u * (6 + 4));
    EXPECT_EQ(places.front(), (PointPlace{Left, Conduction::Air, 250}));
    EXPECT_EQ(places.back(), (PointPlace{Right, Conduction::Bone, 4000}));

    Patient sloping;
    sloping.SetRabsThreshSignal(5, 50); // right 4000 Hz: 20 dB below its 2000 Hz
    const std::vector<PointPlace> more = AudiogramCheck::RequiredPlaces(sloping);
    EXPECT_NE(std::find(more.begin(), more.end(), PointPlace{Right, Conduction::Air, 3000}),
              more.end());
    EXPECT_NE(std::find(more.begin(), more.end(), PointPlace{Right, Conduction::Air, 6000}),
              more.end());
    EXPECT_EQ(std::find(more.begin(), more.end(), PointPlace{Left, Conduction::Air, 3000}),
              more.end());
}

// The default patient: left ear 15 dB, right ear 35 dB on every transducer; right bone is heard
// unmasked by the left cochlea at 25 dB, but its air-bone gap of 10 dB tells a clinician no
// masking is needed: the rule book grades it against that unmasked answer, and says apart where
// the model heard it.
TEST(AudiogramCheck, ChecksThePatientsExpectedAudiogramByTheRuleBookAndCountsPerEar) {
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
                           Mark::Wrong, Mark::Correct, Mark::Correct}));
    const auto& boneRight = result.Points[6];
    ASSERT_TRUE(boneRight.Values);
    EXPECT_EQ(*boneRight.Values, (Answer{35, 25, false, false, Left}))
        << "no masking by the rule; the left cochlea answered";
    EXPECT_EQ(result.Points[5].Why, "the ear answers at 35 dB") << "no response below it";
    // In words: the rule book's grade first, where the model heard the tone apart.
    EXPECT_EQ(CheckWords::Explain(boneRight),
              "correct. Graded against the unmasked answer, 25 dB; in the model the left ear "
              "hears the unmasked tone");
    EXPECT_EQ(CheckWords::Explain(result.Points[7]),
              "correct. Graded against the ear's own threshold, 35 dB; in the model the left ear "
              "hears the unmasked tone");

    EXPECT_EQ(result.Of(Left),
              (AudiogramCheck::EarSummary{
                  .Correct = 2, .Close = 1, .Wrong = 1, .MaskingNeeded = 0, .Missing = 10 - 3}));
    EXPECT_EQ(result.Of(Right),
              (AudiogramCheck::EarSummary{
                  .Correct = 3, .Close = 0, .Wrong = 1, .MaskingNeeded = 0, .Missing = 10 - 4}));
    EXPECT_EQ(result.Missing.size(), 20u - 7u);
    EXPECT_EQ(result.Missing.front(), (PointPlace{Left, Conduction::Air, 250}));
}

// A unilateral loss: the right ear at 70 dB, the left at 10. Tested with inserts at 500 Hz, the
// right ear's unmasked answer of 65 dB lies 55 dB over the left bone: the rule masks, so an
// unmasked point there is not correct, whatever the model's cochlea answered.
TEST(AudiogramCheck, AnUnmaskedPointWhereTheRuleMasksIsMaskingNeeded) {
    Patient patient;
    for (std::int16_t index = 0; index < 8; ++index) {
        patient.SetRabsThreshSignal(index, 70);
        patient.SetLabsThreshSignal(index, 10);
    }
    AudiogramPoint insert = Air(Right, 500, 70);
    insert.Transducer = Transducer::Insert;
    for (const AudiogramPoint& point : {insert, Air(Right, 500, 55)}) {
        const AudiogramCheck::Result result =
            AudiogramCheck::Check(TraineeAudiogram({point}), patient, true);
        ASSERT_EQ(result.Points.size(), 1u);
        const AudiogramCheck::PointMark& mark = result.Points.front();
        ASSERT_TRUE(mark.Values);
        EXPECT_TRUE(mark.Values->MaskingNeeded) << AudiogramNames::Transducer(point.Transducer);
        EXPECT_EQ(mark.Grade, Mark::MaskingNeeded) << AudiogramNames::Transducer(point.Transducer);
    }
}

// A 50 dB conductive loss on both ears: air 60 dB, bone 10 dB. At 250 Hz, where the rule book
// asks for no bone, a clinician masks air by the other ear's air threshold, as the coach does:
// no masking. Once the other ear's bone is stored there, the rule masks; once the test ear's is
// too, it sees that even inserts over-mask.
TEST(AudiogramCheck, MasksByTheBoneThresholdsAClinicianHasInHand) {
    Patient patient;
    for (std::int16_t index = 0; index < 8; ++index) {
        patient.SetLabsThreshSignal(index, 5);
        patient.SetRabsThreshSignal(index, 5);
        patient.SetLearphoneToL(index, 50);
        patient.SetRearphoneToR(index, 50);
    }
    const auto airAt250 = [&](const TraineeAudiogram& Audiogram) {
        return AudiogramCheck::Check(Audiogram, patient, true).Points.front();
    };
    const AudiogramCheck::PointMark alone = airAt250(TraineeAudiogram({Air(Left, 250, 60)}));
    EXPECT_EQ(alone.Grade, Mark::Correct);
    EXPECT_FALSE(alone.Values->MaskingNeeded);
    const AudiogramCheck::PointMark otherBone =
        airAt250(TraineeAudiogram({Air(Left, 250, 60), Bone(Right, 250, 10)}));
    EXPECT_EQ(otherBone.Grade, Mark::MaskingNeeded) << "the left bone is not known to be 10 dB";
    const AudiogramCheck::PointMark bothBones = airAt250(
        TraineeAudiogram({Air(Left, 250, 60), Bone(Left, 250, 10), Bone(Right, 250, 10)}));
    EXPECT_EQ(bothBones.Grade, Mark::Dilemma);
    EXPECT_TRUE(bothBones.Values->Dilemma);
}

TEST(AudiogramCheck, ALevelOffTheFiveDecibelGridIsJudgedInOneDecibelSteps) {
    // The left ear answers from 12 dB in 1-dB steps: 7 dB is within 5 dB of it, not of 15.
    const TraineeAudiogram audiogram({Air(Left, 1000, 7)});
    const auto result = AudiogramCheck::Check(audiogram, Patient(), true);
    ASSERT_TRUE(result.Points[0].Values);
    EXPECT_EQ(result.Points[0].Values->EarThreshold, 12);
    EXPECT_EQ(result.Points[0].Grade, Mark::Correct);
}

// A point in a masking dilemma counts in no accuracy: the trainee could not have done better.
TEST(AudiogramCheck, AccuracyGivesHalfForCloseAndNothingForADilemma) {
    AudiogramCheck::Result check;
    check.Ears[0] = {.Correct = 3, .Close = 2, .Wrong = 1, .MaskingNeeded = 0, .Missing = 2};
    check.Ears[1] = {
        .Correct = 2, .Close = 0, .Wrong = 0, .MaskingNeeded = 1, .Missing = 1, .Dilemma = 4};
    EXPECT_EQ(AudiogramCheck::Accuracy(check), 50); // 6 of 12
    EXPECT_EQ(AudiogramCheck::Accuracy(AudiogramCheck::Result{}), std::nullopt);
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

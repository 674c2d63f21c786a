/*
 * Runs whole textbook sessions for each textbook patient and checks the coach's report and the
 * audiogram check. A session that follows the rules must give no finding and nothing missing, with
 * only correct or dilemma points. A session with one chosen Slip must break only the rule that
 * names it. Each TextbookSession is built from the patient's tested model, its better ear and an
 * optional slip, and its report, check and trainee are then read. Stenger tests are tied to the
 * patient's NonOrganic flag, and masking-dilemma notes to one patient's name.
 */
#include "support/TextbookPatients.h"
#include "support/TextbookSession.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

using Mark = AudiogramCheck::Mark;
using Slip = TextbookTrainee::Slip;

class Textbook : public ::testing::TestWithParam<TextbookPatient> {};

// Following the rule book at the console gives no finding, every place the rule book requires,
// every point it grades correct, and the Stenger test only where the session shows a sign.
TEST_P(Textbook, FollowingTheRuleBookGivesAFullCorrectAudiogramAndNoFinding) {
    const TextbookPatient& patient = GetParam();
    const TextbookSession session(patient.Tested, patient.BetterEar);
    EXPECT_EQ(session.Findings(), "");
    EXPECT_TRUE(session.check.Missing.empty());
    const int graded =
        static_cast<int>(session.check.Points.size()) - session.Marked(Mark::Dilemma);
    // This is the integer form of "at least 95% of graded points correct", with dilemma points
    // left out: with 20 graded, 19 correct pass and 18 fail.
    EXPECT_GE(100 * session.Marked(Mark::Correct), 95 * graded);
    EXPECT_EQ(session.Marked(Mark::Wrong), 0);
    EXPECT_EQ(session.Marked(Mark::MaskingNeeded), 0);
    // Every point must be correct or a dilemma; any other prints its grade, ear, frequency,
    // transducer and reason.
    for (const AudiogramCheck::PointMark& point : session.check.Points) {
        EXPECT_TRUE(point.Grade == Mark::Correct || point.Grade == Mark::Dilemma)
            << static_cast<int>(point.Grade) << " at ear " << point.Point.Ear << " "
            << point.Point.Frequency << " Hz, " << static_cast<int>(point.Point.Transducer) << ": "
            << point.Why;
    }
    // The Stenger rule applies exactly for non-organic patients. They then get one test, and it
    // must be positive.
    EXPECT_EQ(session.Tally(Rule::Stenger).Applied(), patient.NonOrganic);
    if (patient.NonOrganic) {
        ASSERT_EQ(session.trainee.stengerTests.size(), 1u);
        EXPECT_TRUE(session.trainee.stengerTests.front().Positive);
    } else {
        EXPECT_TRUE(session.trainee.stengerTests.empty());
    }
}

// A masking dilemma is the patient's, not the trainee's: it shows as notes and as points the
// check grades "dilemma", and nowhere else.
TEST_P(Textbook, AMaskingDilemmaIsANoteAndNoFault) {
    const TextbookPatient& patient = GetParam();
    const TextbookSession session(patient.Tested, patient.BetterEar);
    // Only the patient named BilateralConductiveDilemma should show dilemma points and a note
    // mentioning a masking dilemma; every other patient must show neither.
    const bool dilemma = std::string(patient.Name) == "BilateralConductiveDilemma";
    EXPECT_EQ(session.Marked(Mark::Dilemma) > 0, dilemma);
    const bool noted = std::any_of(
        session.report.Notes.begin(), session.report.Notes.end(), [](const Judgement& Note) {
            return Note.Note.find("masking dilemma") != std::string::npos;
        });
    EXPECT_EQ(noted, dilemma);
}

INSTANTIATE_TEST_SUITE_P(Patients, Textbook, ::testing::ValuesIn(TextbookPatients()),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// One mistake in an otherwise textbook session, the patient it shows on, and the one rule that
// names it; where the audiogram shows it too, how the check marks it.
struct MistakeCase {
    const char* Name;
    Slip Slipped;
    const char* Patient;
    Rule Flagged;
    std::optional<Mark> Marked = std::nullopt; // the one point the check does not find correct
    // How many places the check lists as missing; the skipped half-octave leaves one.
    int Missing = 0;
};

void PrintTo(const MistakeCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// Marked is set only where the slip changes a point's grade. Unmasked air and bone show as masking
// needed, and a no-response below the maximum shows as wrong.
const MistakeCase Mistakes[] = {
    {"ThresholdStepOfFive", Slip::ThresholdStepOfFive, "NormalHearing", Rule::ThresholdSteps},
    {"StoreAfterOneAnswer", Slip::StoreAfterOneAnswer, "NormalHearing", Rule::ThresholdCriterion},
    {"ShortTone", Slip::ShortTone, "NormalHearing", Rule::PresentationLength},
    {"EvenPauses", Slip::EvenPauses, "NormalHearing", Rule::PresentationSpacing},
    {"PoorerEarFirst", Slip::PoorerEarFirst, "RightSensorineural60", Rule::BetterEarFirst},
    {"FourThousandFirst", Slip::FourThousandFirst, "NormalHearing", Rule::TestOrder},
    {"SkipRetest", Slip::SkipRetest, "NormalHearing", Rule::Retest},
    {"SkipHalfOctave", Slip::SkipHalfOctave, "BilateralSloping", Rule::HalfOctaves, std::nullopt,
     1},
    {"LeaveAirUnmasked", Slip::LeaveAirUnmasked, "RightSensorineural60", Rule::MaskAir,
     Mark::MaskingNeeded},
    {"LeaveBoneUnmasked", Slip::LeaveBoneUnmasked, "RightConductive40", Rule::MaskBone,
     Mark::MaskingNeeded},
    {"NoiseTooHigh", Slip::NoiseTooHigh, "RightSensorineural60", Rule::InitialMasking},
    {"NoiseStepOfFifteen", Slip::NoiseStepOfFifteen, "RightSensorineural60", Rule::PlateauSteps},
    {"ShortPlateau", Slip::ShortPlateau, "RightSensorineural60", Rule::Plateau},
    {"OverMask", Slip::OverMask, "RightConductive40", Rule::OverMasking},
    {"NoResponseBelowMaximum", Slip::NoResponseBelowMaximum, "DeadRightEar",
     Rule::ThresholdCriterion, Mark::Wrong},
    {"SkipStenger", Slip::SkipStenger, "RightNonOrganic40", Rule::Stenger},
};

class SingleMistake : public ::testing::TestWithParam<MistakeCase> {};

TEST_P(SingleMistake, IsFlaggedByTheRuleThatNamesItAlone) {
    const MistakeCase& mistake = GetParam();
    const TextbookPatient& patient = TextbookPatientNamed(mistake.Patient);
    const TextbookSession session(patient.Tested, patient.BetterEar, mistake.Slipped);
    int broken = 0;
    for (const RuleTally& tally : session.report.Rules) {
        if (tally.Checked == mistake.Flagged) {
            broken = tally.Broken;
        } else {
            // A broken count on any other rule fails, printing all the findings.
            EXPECT_EQ(tally.Broken, 0) << RuleName(tally.Checked) << "\n" << session.Findings();
        }
    }
    // The named rule must break at least once; how many times is not checked.
    EXPECT_GE(broken, 1) << RuleName(mistake.Flagged) << " did not flag it";
    EXPECT_EQ(session.check.Missing.size(), static_cast<std::size_t>(mistake.Missing));
    const int notCorrect =
        static_cast<int>(session.check.Points.size()) - session.Marked(Mark::Correct);
    // Without a mark every point must be correct. With one, exactly one point is not, and it must
    // carry the expected grade.
    EXPECT_EQ(notCorrect, mistake.Marked ? 1 : 0);
    if (mistake.Marked) {
        EXPECT_EQ(session.Marked(*mistake.Marked), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SingleMistake, ::testing::ValuesIn(Mistakes),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The reason the check gives a no response stored below the maximum.
TEST(SingleMistakeReason, ANoResponseBelowTheMaximumSaysWhy) {
    const TextbookPatient& patient = TextbookPatientNamed("DeadRightEar");
    const TextbookSession session(patient.Tested, patient.BetterEar, Slip::NoResponseBelowMaximum);
    // The session's wrong point is the no-response stored below 120 dB, and the check explains it
    // in this exact sentence.
    const auto wrong = std::find_if(session.check.Points.begin(), session.check.Points.end(),
                                    [](const auto& P) { return P.Grade == Mark::Wrong; });
    ASSERT_NE(wrong, session.check.Points.end());
    EXPECT_EQ(wrong->Why,
              "no response belongs at the audiometer's maximum, 120 dB: stored below it");
}

} // namespace

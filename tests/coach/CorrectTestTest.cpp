#include "ConsoleTrainee.h"
#include "coach/ProcedureCoach.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int16_t Left = 0;
constexpr std::int16_t Right = 1;
using Transducer = Expected::Transducer;

// A whole test of the default patient as the textbook has it, at the console: the better (left)
// ear first by air from 1000 Hz up, 1000 Hz again and down; the other ear; bone on both, the
// right ear's masked with the plateau method; and the Stenger test the 20 dB between the ears
// calls for. The coach finds nothing to say.
TEST(CorrectTest, OfTheDefaultPatientGivesNoFinding) {
    ConsoleTrainee trainee;
    std::array<std::int16_t, 2> at1000{};
    for (const std::int16_t ear : {Left, Right}) {
        for (const std::int16_t frequency : {1000, 2000, 4000, 8000, 1000, 500, 250}) {
            trainee.Tone(ear, Transducer::Earphone, frequency);
            const std::int16_t threshold = trainee.Search();
            if (frequency == 1000) {
                at1000[static_cast<std::size_t>(ear)] = threshold;
            }
        }
    }
    EXPECT_EQ(at1000, (std::array<std::int16_t, 2>{15, 35}));
    for (const std::int16_t frequency : {1000, 2000, 4000, 500}) {
        trainee.Tone(Left, Transducer::Bone, frequency);
        trainee.Search();
    }
    for (const std::int16_t frequency : {1000, 2000, 4000, 500}) {
        trainee.Tone(Right, Transducer::Bone, frequency);
        trainee.Search();
        const std::int16_t otherAir =
            trainee.audiogram.Find({Left, Conduction::Air, frequency})->Level;
        EXPECT_EQ(trainee.MaskedSearch(static_cast<std::int16_t>(otherAir + 10)), 35);
    }
    const auto setup = StengerTest::Suggest(trainee.audiogram);
    ASSERT_TRUE(setup);
    StengerTest stenger(*setup);
    trainee.RunStenger(stenger);
    ASSERT_TRUE(stenger.Result());
    EXPECT_FALSE(stenger.Result()->Positive);

    const auto judged = ProcedureCoach::Judge(trainee.log.Entries(), trainee.audiogram);
    std::vector<Rule> applied;
    std::string findings;
    for (const Judgement& judgement : judged) {
        if (std::find(applied.begin(), applied.end(), judgement.Checked) == applied.end()) {
            applied.push_back(judgement.Checked);
        }
        if (!judgement.Kept) {
            findings += ProcedureCoach::Sentence(judgement) + "\n";
        }
    }
    EXPECT_EQ(findings, "");
    // Every rule had its say, except those about masking a threshold that needed none here.
    for (const Rule rule : AllRules()) {
        const bool expected =
            rule != Rule::MaskAir && rule != Rule::MaskBone && rule != Rule::HalfOctaves;
        EXPECT_EQ(std::find(applied.begin(), applied.end(), rule) != applied.end(), expected)
            << RuleName(rule);
    }
}

} // namespace

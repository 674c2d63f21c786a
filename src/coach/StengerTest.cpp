/*
 * Runs a Stenger test on the audiometer console. Suggest picks the frequency with the widest air
 * difference between the ears. The test object then gives an instruction for each step and can set
 * the console up itself with Prepare. It moves forward through Observe as signal presentations
 * start, ignoring any whose console does not match the prepared setup. The steps go from
 * presenting both ears once, to a rising search for the minimum interference level when that first
 * presentation goes unanswered, to a StengerRecord that ExplainStenger puts into words.
 */
#include "coach/StengerTest.h"

#include "audiogram/AudiogramNames.h"
#include "coach/ProcedureLog.h"
#include "console/AudiometerMainForm.h"
#include "console/FrequencyDial.h"

#include <cstdlib>

namespace {

using namespace ConsoleOptions;

std::string Db(int Level) {
    return std::to_string(Level) + " dB HL";
}

std::string EarWords(::Ear Ear) {
    return std::string(EarName(Ear)) + " ear";
}

// Clicks a spinner until its level reaches Target; a dial stuck at its end stops the clicking.
template <typename Click, typename Read>
void StepLevel(Click Spin, Read Level, std::int16_t Target) {
    // The click count bounds the loop, and a click that leaves the level unchanged ends it at
    // once.
    constexpr int MostClicks = 260; // the whole dial in 1-dB steps, twice
    for (int i = 0; i < MostClicks && Level() != Target; ++i) {
        const std::int16_t before = Level();
        Spin(before < Target ? SpinDirection::Up : SpinDirection::Down);
        if (Level() == before) {
            return;
        }
    }
}

} // namespace

std::optional<StengerSetup> StengerTest::Suggest(const TraineeAudiogram& Audiogram,
                                                 const CoachSettings& Settings) {
    std::optional<StengerSetup> widest;
    // Starting one below StengerDifference means a pair must differ by at least that much, and
    // each later pair must differ by strictly more. Ties keep the earlier frequency; with a
    // difference of 20, levels of 30 and 50 qualify.
    int widestDifference = Settings.StengerDifference - 1;
    for (const AudiogramPoint& left : Audiogram.Points()) {
        if (left.Ear != Ear::Left || ConductionOf(left.Transducer) != Conduction::Air || !left.Responded) {
            continue;
        }
        const AudiogramPoint* right = Audiogram.Find({Ear::Right, Conduction::Air, left.Frequency});
        if (right == nullptr || !right->Responded ||
            std::abs(right->Level - left.Level) <= widestDifference) {
            continue;
        }
        widestDifference = std::abs(right->Level - left.Level);
        // The better ear is the one with the lower level, and the setup takes the poorer ear's
        // transducer.
        const bool leftBetter = left.Level < right->Level;
        const AudiogramPoint& better = leftBetter ? left : *right;
        const AudiogramPoint& poorer = leftBetter ? *right : left;
        widest =
            StengerSetup{left.Frequency, poorer.Transducer, better.Ear, better.Level, poorer.Level};
    }
    return widest;
}

StengerTest::StengerTest(const StengerSetup& Setup)
    : m_Setup(Setup), m_PoorerLevel(Setup.PoorerLevel()) {}

std::string StengerTest::Instruction() const {
    const std::string poorer = EarWords(m_Setup.PoorerEar());
    switch (m_Step) {
    case Step::PresentBoth:
        return "Tell the patient to answer every tone, whichever ear. Present once with channel 1 "
               "(Link present sounds both): the " +
               EarWords(m_Setup.BetterEar) + " at " + Db(m_Setup.BetterLevel()) + ", the " + poorer +
               " at " + Db(m_PoorerLevel) + ".";
    case Step::Interference:
        return "No answer: the test is positive. Now find the lowest level in the " + poorer +
               " that stops the answers: present with the " + poorer + " at " + Db(m_PoorerLevel) +
               ", rising " + std::to_string(LevelStep) + " dB after each answer.";
    case Step::Done:
        break;
    }
    // Once done, the result's explanation is shown, or an empty string if none was recorded.
    return m_Result ? ExplainStenger(*m_Result) : std::string();
}

// Source, transducers and ears are set first. Level link is switched off before the two levels are
// stepped to different values. Link present is turned on last, so the console sounds both channels
// together only once fully set up.
void StengerTest::Prepare(AudiometerMainForm& Console) const {
    const auto transducer = static_cast<std::int16_t>(m_Setup.Transducer);
    Console.optCh2SourceClick(ToneSource);
    Console.optCh1TransducerClick(transducer);
    Console.optCh2TransducerClick(transducer);
    Console.optCh1EarClick(Index(m_Setup.PoorerEar()));
    Console.optCh2EarClick(Index(m_Setup.BetterEar));
    if (Console.Snapshot().LevelLink) {
        Console.chkCh1Ch2HLlinkClick(false);
    }
    // At most 16 clicks of the frequency dial, each toward the target; if it is not reached, the
    // loop stops and AsPrepared will then fail.
    for (std::size_t i = 0; i < 16 && Console.Snapshot().ToneFrequency != m_Setup.Frequency; ++i) {
        Console.UpDown3Click(Console.Snapshot().ToneFrequency < m_Setup.Frequency
                                 ? SpinDirection::Up
                                 : SpinDirection::Down);
    }
    StepLevel([&](SpinDirection D) { Console.UpDown1Click(D); },
              [&] { return Console.Snapshot().Channel1.Level; }, m_PoorerLevel);
    StepLevel([&](SpinDirection D) { Console.UpDown2Click(D); },
              [&] { return Console.Snapshot().Channel2.Level; }, m_Setup.BetterLevel());
    if (!Console.Snapshot().PresentLink) {
        Console.chkCh1Ch2PresentLinkClick(true);
    }
}

bool StengerTest::AsPrepared(const ConsoleSnapshot& Console) const {
    // During the interference step m_PoorerLevel has moved, so the level the trainee must present
    // changes with each answer.
    return ProcedureLog::IsStenger(Console) && Console.ToneFrequency == m_Setup.Frequency &&
           EarOf(Console.Channel1.Ear) == m_Setup.PoorerEar() && Console.Channel1.Level == m_PoorerLevel &&
           Console.Channel2.Level == m_Setup.BetterLevel();
}

void StengerTest::Observe(const ConsoleEvent& Event) {
    const auto* started = std::get_if<ConsoleEvents::PresentationStarted>(&Event.What);
    if (started != nullptr && started->Presented.Channel == Presentation::Signal) {
        Answered(started->Presented.Console, started->Presented.Decision.Responded);
    }
}

// A presentation on a console that does not match the setup is ignored, which also keeps
// presentations from before Prepare from counting.
void StengerTest::Answered(const ConsoleSnapshot& Console, bool Responded) {
    if (m_Step == Step::Done || !AsPrepared(Console)) {
        return;
    }
    // Presenting both ears: an answer makes the test negative, while no answer moves to the
    // interference search starting at LowestLevel.
    if (m_Step == Step::PresentBoth) {
        if (Responded) {
            Finish(false, std::nullopt);
        } else {
            m_Step = Step::Interference;
            m_PoorerLevel = LowestLevel;
        }
        return;
    }
    // If LevelStep were 5, LowestLevel 0 and the setup's poorer level 40: answers at 0 to 35 raise
    // the level, an answer at 40 ends the test positive with no minimum, and no answer at 20 ends
    // it with a minimum of 20.
    if (!Responded) {
        Finish(true, m_PoorerLevel);
    } else if (m_PoorerLevel + LevelStep > m_Setup.PoorerLevel()) {
        Finish(true, std::nullopt); // answers came back at the level that first stopped them
    } else {
        m_PoorerLevel = static_cast<std::int16_t>(m_PoorerLevel + LevelStep);
    }
}

// The record keeps the setup's thresholds rather than the presented levels.
void StengerTest::Finish(bool Positive, std::optional<std::int16_t> MinimumInterference) {
    m_Step = Step::Done;
    m_Result = StengerRecord{
        m_Setup.Frequency, m_Setup.PoorerEar(), m_Setup.BetterThreshold, m_Setup.PoorerThreshold,
        Positive,          MinimumInterference};
}

std::string ExplainStenger(const StengerRecord& Result) {
    // The better ear is taken as the other ear, since the record stores only the poorer one.
    const Ear better = OtherEar(Result.PoorerEar);
    const std::string poorer = EarWords(Result.PoorerEar);
    const std::string at = " at " + std::to_string(Result.Frequency) + " Hz";
    if (!Result.Positive) {
        return "Negative" + at + ": the patient kept answering the " + EarWords(better) +
               "'s tone while the " + poorer +
               " had a tone 10 dB below its admitted threshold of " + Db(Result.PoorerThreshold) +
               ". Nothing here suggests a non-organic loss.";
    }
    std::string text = "Positive" + at + ": a tone in the " + poorer +
                       " below its admitted threshold of " + Db(Result.PoorerThreshold) +
                       " stopped the answers to the " + EarWords(better) +
                       "'s tone, which the patient hears alone. The " + poorer +
                       " heard its tone, so it hears better than admitted: the loss is at least "
                       "partly non-organic.";
    // The minimum interference level is mentioned only when the search ended on an unanswered
    // presentation.
    if (Result.MinimumInterference) {
        text += " Answers stopped from " + Db(*Result.MinimumInterference) + " in the " + poorer +
                " (the minimum contralateral interference level): its true threshold is "
                "probably no poorer than that.";
    }
    return text;
}

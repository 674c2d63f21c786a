#pragma once

#include "audiogram/TraineeAudiogram.h"
#include "rulebook/CoachSettings.h"
#include "console/ConsoleObserver.h"
#include "session/StengerRecord.h"

#include <cstdint>
#include <optional>
#include <string>

class AudiometerMainForm;

// Where a Stenger test starts: the frequency at which the ears' stored air thresholds differ
// most, and the two ears' thresholds there.
struct StengerSetup {
    std::int16_t Frequency = 1000;
    Expected::Transducer Transducer = Expected::Transducer::Earphone; // of both channels
    Ear BetterEar = Ear::Left;
    std::int16_t BetterThreshold = 0;
    std::int16_t PoorerThreshold = 0;

    Ear PoorerEar() const { return OtherEar(BetterEar); }
    // Channel 2 on the better ear, 10 dB above its threshold; channel 1 on the poorer ear,
    // 10 dB below its admitted one.
    std::int16_t BetterLevel() const { return static_cast<std::int16_t>(BetterThreshold + 10); }
    std::int16_t PoorerLevel() const { return static_cast<std::int16_t>(PoorerThreshold - 10); }

    bool operator==(const StengerSetup&) const = default;
};

// The guided Stenger test. Both tones sound together through "Link present": a patient who hears
// the poorer ear's tone, louder there than the better ear's, hears it only on that side; one who
// claims not to hear that side then stops answering (positive). The test watches the console's
// presentations and says what to do next; Prepare sets the console for it, between events.
class StengerTest final : public ConsoleObserver {
public:
    enum class Step : std::int16_t {
        PresentBoth,  // one presentation at the starting levels decides positive or negative
        Interference, // positive: the poorer ear's tone rises from LowestLevel until answers stop
        Done,
    };
    static constexpr std::int16_t LowestLevel = 0; // dB HL where the interference search starts
    static constexpr std::int16_t LevelStep = 5;

    // The setup where the ears differ by the settings' Stenger difference or more, if any.
    static std::optional<StengerSetup> Suggest(const TraineeAudiogram& Audiogram,
                                               const CoachSettings& Settings = {});

    explicit StengerTest(const StengerSetup& Setup);

    const StengerSetup& Setup() const { return m_Setup; }
    Step Now() const { return m_Step; }
    // Channel 1's level for the next presentation.
    std::int16_t PoorerLevel() const { return m_PoorerLevel; }
    // What the trainee does now, in a sentence.
    std::string Instruction() const;
    const std::optional<StengerRecord>& Result() const { return m_Result; }

    // Both channels tone at the frequency, the poorer ear on channel 1 at PoorerLevel, the better
    // ear on channel 2 at its level, Link present on, Link HL and continuous noise off.
    void Prepare(AudiometerMainForm& Console) const;
    // A channel 1 presentation and its answer: one made with the console as prepared moves the
    // test on; others are ignored.
    void Answered(const ConsoleSnapshot& Console, bool Responded);
    void Observe(const ConsoleEvent& Event) override;

private:
    bool AsPrepared(const ConsoleSnapshot& Console) const;
    void Finish(bool Positive, std::optional<std::int16_t> MinimumInterference);

    StengerSetup m_Setup;
    Step m_Step = Step::PresentBoth;
    std::int16_t m_PoorerLevel;
    std::optional<StengerRecord> m_Result;
};

// The result in plain words for the trainee.
std::string ExplainStenger(const StengerRecord& Result);

// The console as plain values, and what each event tells its observers.
#include "console/AudiometerMainForm.h"

#include "base/NumberText.h"

#include <algorithm>
#include <utility>

namespace {

using namespace ConsoleEvents;

bool ContinuousNoiseOn(const ConsoleSnapshot& Console) {
    return Console.Channel2.Source == ConsoleOptions::NoiseSource && Console.Channel2.Continuous;
}

// The settings alone: what sounds, and the switches told of in events of their own, left out.
ConsoleSnapshot SettingsOf(ConsoleSnapshot Console) {
    for (ChannelSettings* channel : {&Console.Channel1, &Console.Channel2}) {
        channel->Sounding = false;
        channel->Continuous = false;
    }
    Console.PresentLink = false;
    return Console;
}

// What changed between the console before and after an event, in the order a user sees it.
std::vector<ConsoleHappening> Changes(const ConsoleSnapshot& Before, const ConsoleSnapshot& After) {
    std::vector<ConsoleHappening> changes;
    if (SettingsOf(Before) != SettingsOf(After)) {
        changes.emplace_back(SettingsChanged{});
    }
    if (Before.PresentLink != After.PresentLink) {
        changes.emplace_back(PresentLinkSwitched{After.PresentLink});
    }
    if (ContinuousNoiseOn(Before) != ContinuousNoiseOn(After)) {
        changes.emplace_back(ContinuousNoiseSwitched{ContinuousNoiseOn(After)});
    }
    return changes;
}

} // namespace

std::int16_t ConsoleSnapshot::Frequency(const ChannelSettings& Channel) const {
    return Channel.Source == ConsoleOptions::NoiseSource ? NoiseFrequency : ToneFrequency;
}

bool ConsoleSnapshot::NoiseSounding() const {
    return Channel2.Source == ConsoleOptions::NoiseSource && Channel2.Sounding;
}

ConsoleSnapshot AudiometerMainForm::Snapshot() const {
    const ConsoleControls& controls = m_State.Controls;
    const ConsoleVariables& variables = m_State.Variables;
    ConsoleSnapshot console;
    console.ToneFrequency = NumberText::ReadInt16(controls.lblTone1Frequency.Caption);
    console.NoiseFrequency = NumberText::ReadInt16(controls.lblNoiseFrequency.Caption);
    console.PresentLink = controls.chkCh1Ch2PresentLink.Checked;
    console.LevelLink = controls.chkCh1Ch2HLlink.Checked;

    ChannelSettings& signal = console.Channel1;
    signal.Ear = SelectedOption(controls.optCh1Ear);
    signal.Transducer = SelectedOption(controls.optCh1Transducer);
    signal.Source = ConsoleOptions::ToneSource;
    signal.Level = NumberText::ReadInt16(controls.SignalLevelLabel.Caption);
    signal.Sounding = variables.SignalOn;

    ChannelSettings& masker = console.Channel2;
    masker.Ear = SelectedOption(controls.optCh2Ear);
    masker.Transducer = SelectedOption(controls.optCh2Transducer);
    masker.Source = SelectedOption(controls.optCh2Source);
    masker.Level = NumberText::ReadInt16(controls.MaskingLevelLabel.Caption);
    masker.Continuous = controls.chkCh2Continuous.Checked;
    // The channel 2 tone keeps its flag after a release; it sounds only while a button is held,
    // which the red light of either channel shows.
    const bool maskerHeld = controls.lblCh2Present.BackColour == ConsoleColours::Red;
    masker.Sounding = masker.Source == ConsoleOptions::NoiseSource
                          ? variables.NoiseMaskerOn || masker.Continuous
                          : variables.ToneMaskerOn && (variables.SignalOn || maskerHeld);
    return console;
}

void AudiometerMainForm::RunObserved(const std::function<void()>& Operation) {
    const ConsoleSnapshot before = Snapshot();
    Observation observation{m_Services.Now(), {}};
    // A modal dialog of the event may let timer events run inside it, each told on its own.
    Observation* const outer = std::exchange(m_Observation, &observation);
    const bool completed = RunThroughBoundary(Operation);
    m_Observation = outer;
    if (!completed) {
        return; // undone: nothing happened
    }
    const ConsoleSnapshot after = Snapshot();
    std::vector<ConsoleHappening> happenings = Changes(before, after);
    std::move(observation.Happenings.begin(), observation.Happenings.end(),
              std::back_inserter(happenings));
    for (ConsoleHappening& what : happenings) {
        const ConsoleEvent event{observation.Time, after, std::move(what)};
        // A copy: an observer may remove itself or another while it is told.
        const auto observers = m_Observers;
        for (const auto& entry : observers) {
            const bool stillThere =
                std::any_of(m_Observers.begin(), m_Observers.end(),
                            [&](const auto& Entry) { return Entry.first == entry.first; });
            if (stillThere) {
                entry.second->Observe(event);
            }
        }
    }
}

ObserverHandle AudiometerMainForm::AddObserver(ConsoleObserver& Observer) {
    const ObserverHandle handle{++m_LastObserverId};
    m_Observers.emplace_back(handle, &Observer);
    return handle;
}

void AudiometerMainForm::RemoveObserver(ObserverHandle Handle) {
    std::erase_if(m_Observers, [&](const auto& Entry) { return Entry.first == Handle; });
}

void AudiometerMainForm::Tell(ConsoleHappening What) {
    if (m_Observation != nullptr) {
        m_Observation->Happenings.push_back(std::move(What));
    }
}

void AudiometerMainForm::ObserveRelease(std::int16_t Channel) {
    std::optional<Presentation>& held =
        m_State.HeldPresentations.at(static_cast<std::size_t>(Channel - 1));
    if (m_Observation != nullptr && held) {
        Tell(PresentationEnded{*held, m_Observation->Time});
    }
    held.reset();
}

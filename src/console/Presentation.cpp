// Present buttons, continuous noise, "Link present", the response light and the status line.
#include "console/AscendingRule.h"
#include "console/AudiometerMainForm.h"
#include "console/StatusText.h"
#include "base/NumberText.h"
#include "base/UserInterface.h"

#include <algorithm>

namespace {

// The response light comes on this long after the press for a certain response, and up to a
// second later for an uncertain one; once on, it stays on at least ShortestResponseLight.
constexpr double ShortestResponseDelay = 0.2;
// ScheduleResponseLight adds this to the on time to get ResponseMinOffTime, the earliest moment
// FixResponseOffTime may set for the light to go out.
constexpr double ShortestResponseLight = 0.5;

// For example, probability 1 gives 0.2 s, 0.5 gives 0.7 s, and 0 gives 1.2 s.
double ResponseDelay(float Probability) {
    return ShortestResponseDelay + (1.0 - Probability);
}

// Route of one channel: 2 x transducer + ear.
template <std::size_t Transducers>
std::int16_t Route(const ControlArray<Transducers>& Transducer, const ControlArray<2>& Ear) {
    // For example, transducer option 1 in the right ear gives 2 x 1 + 1 = 3; the left ear gives 2.
    return static_cast<std::int16_t>(2 * SelectedOption(Transducer) +
                                     (Ear[ConsoleOptions::Right].Checked ? 1 : 0));
}

} // namespace

void AudiometerMainForm::cmdSignalPresentMouseDown() {
    Handle([&] {
        ConsoleControls& controls = m_State.Controls;
        ConsoleVariables& variables = m_State.Variables;
        // The same-ear warning blocks only the press that raised it. SameEarWarned lets the next
        // press through until an ear or transducer click clears the flag.
        if (!TakesInput(controls.cmdSignalPresent) || SameEarWarningStops()) {
            return;
        }
        // These flags are set before NextPresentationAscending because UpdateStimulusState reads
        // them into the stimulus the patient then judges.
        variables.SignalOn = true;
        // A checked "Link present" sounds the channel 2 tone with this presentation.
        variables.ToneMaskerOn = controls.chkCh1Ch2PresentLink.Checked;
        variables.NoiseMaskerOn = false;
        controls.lblCh1Present.BackColour = ConsoleColours::Red;
        const bool ascending = NextPresentationAscending(true);
        Patient& patient = m_State.CurrentPatient;
        const bool responded =
            patient.GetSignalResponse(m_State.Stimulus, ascending, variables.ResponseProbability);
        if (responded) {
            ScheduleResponseLight();
            variables.LastResponded = true;
            controls.StatusLabel.Caption = StatusText::Heard(patient.GetSideHeard());
        } else {
            // On no response, the status line names the masking that stopped the tone, from the
            // principal maskers of ears 0 and 1.
            variables.LastResponded = false;
            const std::int16_t left = patient.GetPrincipalMasker(0);
            const std::int16_t right = patient.GetPrincipalMasker(1);
            controls.StatusLabel.Caption = StatusText::Masking(patient.GetSideHeard(), left, right);
        }
        ObservePresentation(Presentation::Signal, ascending, responded, true);
    });
}

void AudiometerMainForm::cmdMaskerPresentMouseDown() {
    Handle([&] {
        ConsoleControls& controls = m_State.Controls;
        ConsoleVariables& variables = m_State.Variables;
        if (!TakesInput(controls.cmdMaskerPresent)) {
            return;
        }
        variables.SignalOn = false;
        // The source option decides which masker sounds: noise when the noise source is selected,
        // and the channel 2 tone otherwise.
        variables.NoiseMaskerOn = controls.optCh2Source[ConsoleOptions::NoiseSource].Checked;
        variables.ToneMaskerOn = !variables.NoiseMaskerOn;
        // Continuous noise is dropped before the stimulus is rebuilt, so Noise is on only because
        // of this press, and ContinuousChanged recolours the channel 2 light.
        Uncheck(controls.chkCh2Continuous, &AudiometerMainForm::ContinuousChanged);
        controls.lblCh2Present.BackColour = ConsoleColours::Red;
        const bool ascending = NextPresentationAscending(false);
        Patient& patient = m_State.CurrentPatient;
        // A tone masker is judged as a tone, by GetSignalResponse, and only the noise uses
        // GetMaskerResponse.
        const bool responded = variables.NoiseMaskerOn
                                   ? patient.GetMaskerResponse(m_State.Stimulus, ascending,
                                                               variables.ResponseProbability)
                                   : patient.GetSignalResponse(m_State.Stimulus, ascending,
                                                               variables.ResponseProbability);
        variables.LastResponded = responded;
        if (responded) {
            ScheduleResponseLight();
            controls.StatusLabel.Caption = StatusText::Heard(patient.GetSideHeard());
        } else {
            controls.StatusLabel.Caption.clear(); // no masking text for the masker button
        }
        // Principal maskers are recorded only when the decision was about a tone.
        ObservePresentation(Presentation::Masker, ascending, responded, !variables.NoiseMaskerOn);
    });
}

// A release always ends the presentation, whatever state the button is in by then.
void AudiometerMainForm::cmdSignalPresentMouseUp() {
    Handle([&] {
        m_State.Variables.SignalOn = false;
        m_State.Controls.lblCh1Present.BackColour = ConsoleColours::White;
        // This runs even without a response. The off time it sets acts only while the response
        // timer runs, and ScheduleResponseLight clears it on the next response.
        FixResponseOffTime();
        ObserveRelease(Presentation::Signal);
    });
}

void AudiometerMainForm::cmdMaskerPresentMouseUp() {
    Handle([&] {
        m_State.Variables.NoiseMaskerOn = false;
        m_State.Controls.lblCh2Present.BackColour = ConsoleColours::White;
        FixResponseOffTime();
        ObserveRelease(Presentation::Masker);
    });
}

void AudiometerMainForm::chkCh1Ch2PresentLinkClick(bool Checked) {
    Handle([&] {
        if (TakesInput(m_State.Controls.chkCh1Ch2PresentLink)) {
            m_State.Controls.chkCh1Ch2PresentLink.Checked = Checked;
            PresentLinkChanged();
        }
    });
}

void AudiometerMainForm::chkCh2ContinuousClick(bool Checked) {
    Handle([&] {
        if (TakesInput(m_State.Controls.chkCh2Continuous)) {
            m_State.Controls.chkCh2Continuous.Checked = Checked;
            ContinuousChanged();
        }
    });
}

// The on time is checked before the off time, so if both have passed by one tick, the light ends
// white and the timer stops.
void AudiometerMainForm::ResponseTimerTick() {
    Handle([&] {
        ConsoleControls& controls = m_State.Controls;
        ConsoleVariables& variables = m_State.Variables;
        if (!controls.ResponseTimer.Enabled) {
            return;
        }
        if (variables.ResponseOnTime && m_Services.Now() > *variables.ResponseOnTime) {
            controls.ResponsePresentLabel.BackColour = ConsoleColours::Green;
            variables.ResponseOnTime.reset();
        }
        // The off time exists only after a release, so the light stays green for as long as the
        // button is held.
        if (variables.ResponseOffTime && m_Services.Now() > *variables.ResponseOffTime) {
            controls.ResponsePresentLabel.BackColour = ConsoleColours::White;
            SetResponseTimer(false);
            variables.ResponseOffTime.reset();
        }
    });
}

void AudiometerMainForm::PresentLinkChanged() {
    // A linked channel 2 tone sounds with every channel 1 presentation.
    m_State.Controls.cmdMaskerPresent.Enabled = !m_State.Controls.chkCh1Ch2PresentLink.Checked;
}

// The light turns blue and the masker button is disabled only while noise is the source and
// continuous is checked. PresentLinkChanged also writes this button's Enabled, and the last writer
// wins.
void AudiometerMainForm::ContinuousChanged() {
    ConsoleControls& controls = m_State.Controls;
    const bool continuousNoise = controls.optCh2Source[ConsoleOptions::NoiseSource].Checked &&
                                 controls.chkCh2Continuous.Checked;
    controls.lblCh2Present.BackColour =
        continuousNoise ? ConsoleColours::Blue : ConsoleColours::White;
    controls.cmdMaskerPresent.Enabled = !continuousNoise;
}

bool AudiometerMainForm::SameEarWarningStops() {
    ConsoleVariables& variables = m_State.Variables;
    // The warning needs the same ear on both channels, channel 1 on air, no earlier warning, and
    // continuous masking checked; any other case lets the press go on.
    if (variables.Ch1Ear != variables.Ch2Ear || variables.Ch1Bone || variables.SameEarWarned ||
        !m_State.Controls.chkCh2Continuous.Checked) {
        return false;
    }
    Ui::AskUser("Warning: stimulus and masker in same ear", Ui::StyleExclamationOk,
                       Ui::ApplicationTitle);
    variables.SameEarWarned = true;
    return true;
}

void AudiometerMainForm::UpdateStimulusState() {
    const ConsoleControls& controls = m_State.Controls;
    const ConsoleVariables& variables = m_State.Variables;
    // The stimulus is built from the dial captions, so every caption must hold an integer that
    // ReadInt16 accepts.
    const std::int16_t tone = NumberText::ReadInt16(controls.lblTone1Frequency.Caption);
    const std::int16_t noise = NumberText::ReadInt16(controls.lblNoiseFrequency.Caption);
    const std::int16_t level1 = NumberText::ReadInt16(controls.SignalLevelLabel.Caption);
    const std::int16_t level2 = NumberText::ReadInt16(controls.MaskingLevelLabel.Caption);
    const std::int16_t route1 = Route(controls.optCh1Transducer, controls.optCh1Ear);
    const std::int16_t route2 = Route(controls.optCh2Transducer, controls.optCh2Ear);
    m_State.Stimulus.Tone1 = {tone, route1, level1, variables.SignalOn};
    // The channel 2 tone follows the tone dial; only the noise has a dial of its own.
    m_State.Stimulus.Tone2 = {tone, route2, level2, variables.ToneMaskerOn};
    m_State.Stimulus.Noise = {noise, route2, level2,
                              variables.NoiseMaskerOn || controls.chkCh2Continuous.Checked};
}

bool AudiometerMainForm::NextPresentationAscending(bool SignalButton) {
    ConsoleVariables& variables = m_State.Variables;
    // The old stimulus is copied before the update, so AscendingRule can compare the presentation
    // before with this one.
    const StimulusState old = m_State.Stimulus;
    UpdateStimulusState();
    const bool ascending =
        AscendingRule::IsAscending(old, m_State.Stimulus,
                                   SignalButton ? AscendingRule::PresentingChannel::Signal
                                                : AscendingRule::PresentingChannel::Masker,
                                   variables.LastResponded, variables.PreviousResponded);
    // After this shift, PreviousResponded holds the response to the last presentation. The caller
    // then writes this press's response into LastResponded.
    variables.PreviousResponded = variables.LastResponded;
    return ascending;
}

void AudiometerMainForm::ScheduleResponseLight() {
    ConsoleVariables& variables = m_State.Variables;
    // For example, Now 10.0 with probability 0.8 puts the light on at 10.4 and the earliest off
    // time at 10.9.
    const double on = m_Services.Now() + ResponseDelay(variables.ResponseProbability);
    // A pending off time from an earlier response is cleared, so it cannot put out the new light.
    variables.ResponseOffTime.reset();
    variables.ResponseOnTime = on;
    variables.ResponseMinOffTime = on + ShortestResponseLight;
    SetResponseTimer(true);
}

void AudiometerMainForm::FixResponseOffTime() {
    // The light goes out the response delay after the release, but is on for at least 0.5 s.
    ConsoleVariables& variables = m_State.Variables;
    const double off = m_Services.Now() + ResponseDelay(variables.ResponseProbability);
    // For example, a release at 10.3 with probability 0.8 gives 10.7, which is raised to the
    // minimum of 10.9.
    variables.ResponseOffTime = std::max(off, variables.ResponseMinOffTime);
}

void AudiometerMainForm::ObservePresentation(std::int16_t Channel, bool Ascending, bool Responded,
                                             bool ToneDecision) {
    // Without an observation, nothing is held or told.
    if (m_Observation == nullptr) {
        return;
    }
    const Patient& patient = m_State.CurrentPatient;
    const float probability = m_State.Variables.ResponseProbability;
    Presentation presented{.Channel = Channel,
                           .Start = m_Observation->Time,
                           .Console = Snapshot(),
                           .Ascending = Ascending,
                           .Decision = {.Responded = Responded,
                                        .Probability = probability,
                                        .Latency = std::nullopt,
                                        .SideHeard = patient.GetSideHeard(),
                                        .PrincipalMaskers = std::nullopt}};
    if (Responded) {
        // Latency is the same delay that ScheduleResponseLight used for the light.
        presented.Decision.Latency = ResponseDelay(probability);
    }
    if (ToneDecision) {
        presented.Decision.PrincipalMaskers = {patient.GetPrincipalMasker(0),
                                               patient.GetPrincipalMasker(1)};
    }
    // Each channel keeps its latest presentation in slot Channel - 1. at() throws for a channel
    // outside the array.
    m_State.HeldPresentations.at(static_cast<std::size_t>(Channel - 1)) = presented;
    Tell(ConsoleEvents::PresentationStarted{presented});
}

void AudiometerMainForm::SetResponseTimer(bool Enabled) {
    // The control's flag and the service timer change together; ResponseTimerTick ignores ticks
    // while the flag is off.
    m_State.Controls.ResponseTimer.Enabled = Enabled;
    m_Services.SetResponseTimerEnabled(Enabled);
}

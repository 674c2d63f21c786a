// Ears, transducers, source, level and frequency dials, links, layouts and the Options menu.
#include "console/AudiometerMainForm.h"
#include "console/FrequencyDial.h"
#include "base/NumberText.h"

#include <algorithm>

namespace {

// Channel 1 spinner ceilings: optCh1TransducerClick sets UpDown1's Maximum to the bone value for a
// bone vibrator and to the air value otherwise.
constexpr std::int16_t AirMaximumLevel = 120;
constexpr std::int16_t BoneMaximumLevel = 75;
// mnu1dBstepsClick writes one of these into the Step of both level spinners at once.
constexpr std::int16_t NormalLevelStep = 5;
constexpr std::int16_t FineLevelStep = 1;

// The dial's level moved one spinner step, within the spinner's limits.
std::string SteppedLevel(const ControlState& Dial, const SpinnerRange& Range,
                         SpinDirection Direction) {
    // Read and compared in int, so adding a step to a level near the int16 limit cannot wrap
    // before it is clamped.
    const int level = NumberText::ReadInt16(Dial.Caption);
    // The step is clamped to the spinner's limits. For example, with level 73, Step 5 and Maximum
    // 75, Up gives min(78, 75) = 75, and a second Up stays at 75.
    const int stepped = Direction == SpinDirection::Up
                            ? std::min(level + Range.Step, static_cast<int>(Range.Maximum))
                            : std::max(level - Range.Step, static_cast<int>(Range.Minimum));
    return NumberText::FormatInteger(stepped);
}

} // namespace

// A click that ClickOption refuses leaves the variables alone. An accepted one clears
// SameEarWarned, so SameEarWarningStops can warn again about the new pairing of ears.
void AudiometerMainForm::optCh1EarClick(std::int16_t Index) {
    Handle([&] {
        if (ClickOption(m_State.Controls.optCh1Ear, Index)) {
            m_State.Variables.Ch1Ear = Index;
            m_State.Variables.SameEarWarned = false;
        }
    });
}

// Mirrors optCh1EarClick for channel 2; the same SameEarWarned flag covers both channels.
void AudiometerMainForm::optCh2EarClick(std::int16_t Index) {
    Handle([&] {
        if (ClickOption(m_State.Controls.optCh2Ear, Index)) {
            m_State.Variables.Ch2Ear = Index;
            m_State.Variables.SameEarWarned = false;
        }
    });
}

// Channel 2's transducer is read back from the option array when the stimulus is built, so only
// the warning flag needs resetting here.
void AudiometerMainForm::optCh2TransducerClick(std::int16_t Index) {
    Handle([&] {
        if (ClickOption(m_State.Controls.optCh2Transducer, Index)) {
            m_State.Variables.SameEarWarned = false;
        }
    });
}

void AudiometerMainForm::optCh1TransducerClick(std::int16_t Index) {
    Handle([&] {
        if (!ClickOption(m_State.Controls.optCh1Transducer, Index)) {
            return;
        }
        ConsoleVariables& variables = m_State.Variables;
        SpinnerRange& range = *m_State.Controls.UpDown1.Range;
        // Ch1Bone feeds the same-ear warning and the frequency stepping, so it is set before the
        // limits below read it.
        variables.Ch1Bone = Index == ConsoleOptions::Bone;
        range.Maximum = variables.Ch1Bone ? BoneMaximumLevel : AirMaximumLevel;
        // No bone vibrator gives more than its maximum: a higher level comes down to it, as the
        // spinner would bring it.
        if (variables.Ch1Bone &&
            NumberText::ReadInt16(m_State.Controls.SignalLevelLabel.Caption) > BoneMaximumLevel) {
            // This goes through SetSignalLevel and not the caption alone, so a masking level tied
            // by "Link HL" comes down with it.
            SetSignalLevel(NumberText::FormatInteger(BoneMaximumLevel));
        }
        if (variables.Ch1Bone && NumberText::ReadInt16(m_State.Controls.lblTone1Frequency.Caption) >
                                     FrequencyDial::HighestBoneFrequency) {
            // The tone dial is set straight to the bone top rather than snapped. The noise dial
            // follows only when the frequencies are linked.
            const std::string top = NumberText::FormatInteger(FrequencyDial::HighestBoneFrequency);
            m_State.Controls.lblTone1Frequency.Caption = top;
            if (variables.FrequenciesLinked) {
                m_State.Controls.lblNoiseFrequency.Caption = top;
            }
        }
    });
}

void AudiometerMainForm::optCh2SourceClick(std::int16_t Index) {
    Handle([&] {
        ConsoleControls& controls = m_State.Controls;
        if (!ClickOption(controls.optCh2Source, Index)) {
            return;
        }
        // The links belong to a channel 2 tone, continuous masking to the noise.
        const bool noise = Index == ConsoleOptions::NoiseSource;
        // With a tone source, continuous masking is first unchecked through its reaction, so the
        // channel 2 light and masker button are reset, and only then disabled.
        if (noise) {
            controls.chkCh2Continuous.Enabled = true;
        } else {
            Uncheck(controls.chkCh2Continuous, &AudiometerMainForm::ContinuousChanged);
            controls.chkCh2Continuous.Enabled = false;
        }
        // Each link is paired with the reaction Uncheck runs. Dropping "Link present" re-enables
        // the masker button, and dropping "Link HL" re-enables the channel 2 spinner.
        const std::pair<ControlState*, CheckBoxReaction> links[] = {
            {&controls.chkCh1Ch2PresentLink, &AudiometerMainForm::PresentLinkChanged},
            {&controls.chkCh1Ch2HLlink, &AudiometerMainForm::HLlinkChanged},
        };
        for (const auto& [box, reaction] : links) {
            if (noise) {
                Uncheck(*box, reaction);
            }
            // With a noise source the links are hidden and disabled. Returning to a tone shows
            // them again, but still unchecked.
            box->Enabled = !noise;
            box->Visible = !noise;
        }
    });
}

void AudiometerMainForm::UpDown1Click(SpinDirection Direction) {
    Handle([&] {
        const ControlState& spinner = m_State.Controls.UpDown1;
        if (TakesInput(spinner)) {
            // SetSignalLevel is used so that, while "Link HL" holds, the masking dial follows this
            // one.
            SetSignalLevel(
                SteppedLevel(m_State.Controls.SignalLevelLabel, *spinner.Range, Direction));
        }
    });
}

void AudiometerMainForm::UpDown2Click(SpinDirection Direction) {
    Handle([&] {
        ControlState& dial = m_State.Controls.MaskingLevelLabel;
        const ControlState& spinner = m_State.Controls.UpDown2;
        if (TakesInput(spinner)) {
            // The masking spinner writes its dial directly: nothing follows channel 2, and the
            // spinner is disabled while "Link HL" ties it to channel 1.
            dial.Caption = SteppedLevel(dial, *spinner.Range, Direction);
        }
    });
}

void AudiometerMainForm::UpDown3Click(SpinDirection Direction) {
    Handle([&] {
        if (TakesInput(m_State.Controls.UpDown3)) {
            // The tone dial moves first, then the noise dial takes its caption if the frequencies
            // are linked.
            StepDial(m_State.Controls.lblTone1Frequency, m_State.Variables.ToneStepMode, Direction);
            CopyToneToNoiseIfLinked();
        }
    });
}

void AudiometerMainForm::UpDown4Click(SpinDirection Direction) {
    Handle([&] {
        if (TakesInput(m_State.Controls.UpDown4)) {
            // The reverse of UpDown3Click: the noise dial leads and the tone dial copies it when
            // linked.
            StepDial(m_State.Controls.lblNoiseFrequency, m_State.Variables.NoiseStepMode,
                     Direction);
            CopyNoiseToToneIfLinked();
        }
    });
}

void AudiometerMainForm::optToneStepClick(std::int16_t Index) {
    Handle([&] {
        if (!ClickOption(m_State.Controls.optToneStep, Index)) {
            return;
        }
        m_State.Variables.ToneStepMode = Index;
        // Only a switch to the grid mode changes the value, snapping it to a grid frequency (1000
        // Hz if off the grid). Coarse and Fine keep any value.
        if (Index == FrequencyDial::Standard) {
            SnapDial(m_State.Controls.lblTone1Frequency);
            CopyToneToNoiseIfLinked();
        }
    });
}

void AudiometerMainForm::optNoiseStepClick(std::int16_t Index) {
    Handle([&] {
        if (!ClickOption(m_State.Controls.optNoiseStep, Index)) {
            return;
        }
        m_State.Variables.NoiseStepMode = Index;
        // The same as optToneStepClick, with the noise dial leading the copy.
        if (Index == FrequencyDial::Standard) {
            SnapDial(m_State.Controls.lblNoiseFrequency);
            CopyNoiseToToneIfLinked();
        }
    });
}

void AudiometerMainForm::chkCh1Ch2HLlinkClick(bool Checked) {
    Handle([&] {
        if (TakesInput(m_State.Controls.chkCh1Ch2HLlink)) {
            m_State.Controls.chkCh1Ch2HLlink.Checked = Checked;
            HLlinkChanged();
        }
    });
}

// The check toggles between 1 and 5 for both level spinners. Levels already shown are kept, so a
// 73 set in fine steps then moves to 78 or 68.
void AudiometerMainForm::mnu1dBstepsClick() {
    Handle([&] {
        ControlState& item = m_State.Controls.mnu1dBsteps;
        if (!TakesInput(item)) {
            return;
        }
        item.Checked = !item.Checked;
        const std::int16_t step = item.Checked ? FineLevelStep : NormalLevelStep;
        m_State.Controls.UpDown1.Range->Step = step;
        m_State.Controls.UpDown2.Range->Step = step;
    });
}

void AudiometerMainForm::mnuFrequenciesLinkedClick() {
    Handle([&] {
        ControlState& item = m_State.Controls.mnuFrequenciesLinked;
        if (!TakesInput(item)) {
            return;
        }
        // On turning the link on, the tone frequency is copied to the noise dial. On turning it
        // off, the copy does nothing, because it reads the new flag.
        item.Checked = !item.Checked;
        m_State.Variables.FrequenciesLinked = item.Checked;
        CopyToneToNoiseIfLinked();
    });
}

void AudiometerMainForm::mnuOptionsAdvancedClick() {
    Handle([&] {
        ControlState& item = m_State.Controls.mnuOptionsAdvanced;
        if (TakesInput(item)) {
            item.Checked = !item.Checked;
            SetLayout(item.Checked);
        }
    });
}

void AudiometerMainForm::SetLayout(bool Advanced) {
    ConsoleControls& controls = m_State.Controls;
    // Only the simple layout changes the link. Returning to the advanced layout keeps whatever
    // link state the simple one forced.
    m_State.Variables.AdvancedLayout = Advanced;
    controls.NoiseFrame.Visible = Advanced;
    controls.lblCh1Frequency.Caption = Advanced ? "Tone" : "Frequency";
    for (ControlState& option : controls.optToneStep) {
        option.Visible = Advanced; // the step modes stay in force while hidden
    }
    controls.mnuFrequenciesLinked.Visible = Advanced;
    if (!Advanced) {
        // The simple layout has one frequency dial, so both frequencies move together.
        controls.mnuFrequenciesLinked.Checked = true;
        m_State.Variables.FrequenciesLinked = true;
        CopyToneToNoiseIfLinked();
    }
}

// An unchanged level returns at once and rewrites neither caption.
void AudiometerMainForm::SetSignalLevel(const std::string& Text) {
    ControlState& dial = m_State.Controls.SignalLevelLabel;
    if (dial.Caption == Text) {
        return;
    }
    dial.Caption = Text;
    // "Link HL" disables the channel 2 spinner and makes channel 2 follow channel 1.
    if (!m_State.Controls.UpDown2.Enabled) {
        m_State.Controls.MaskingLevelLabel.Caption = Text;
    }
}

void AudiometerMainForm::StepDial(ControlState& Dial, std::int16_t Mode, SpinDirection Direction) {
    // Ch1Bone is passed for both dials, so channel 1 being a bone vibrator caps the noise dial's
    // grid as well.
    const std::int16_t stepped = FrequencyDial::StepFrequency(
        NumberText::ReadInt16(Dial.Caption), Mode, Direction, m_State.Variables.Ch1Bone);
    Dial.Caption = NumberText::FormatInteger(stepped);
}

void AudiometerMainForm::SnapDial(ControlState& Dial) {
    Dial.Caption =
        NumberText::FormatInteger(FrequencyDial::SnapToGrid(NumberText::ReadInt16(Dial.Caption)));
}

void AudiometerMainForm::CopyToneToNoiseIfLinked() {
    if (m_State.Variables.FrequenciesLinked) {
        m_State.Controls.lblNoiseFrequency.Caption = m_State.Controls.lblTone1Frequency.Caption;
    }
}

void AudiometerMainForm::CopyNoiseToToneIfLinked() {
    if (m_State.Variables.FrequenciesLinked) {
        m_State.Controls.lblTone1Frequency.Caption = m_State.Controls.lblNoiseFrequency.Caption;
    }
}

// Checking the link copies the channel 1 level once. Later changes reach channel 2 through
// SetSignalLevel, which tests UpDown2.Enabled.
void AudiometerMainForm::HLlinkChanged() {
    ConsoleControls& controls = m_State.Controls;
    controls.UpDown2.Enabled = !controls.chkCh1Ch2HLlink.Checked;
    if (controls.chkCh1Ch2HLlink.Checked) {
        controls.MaskingLevelLabel.Caption = controls.SignalLevelLabel.Caption;
    }
}

// The reaction runs only when the box was checked, so unchecking an unchecked box changes nothing
// else. It is called through a member pointer on this form.
void AudiometerMainForm::Uncheck(ControlState& Box, CheckBoxReaction Reaction) {
    if (Box.Checked) {
        Box.Checked = false;
        (this->*Reaction)();
    }
}

#pragma once

#include "console/ConsoleColours.h"
#include "base/ControlState.h"

#include <cstdint>

// Indexes of the options of the ear, transducer and source arrays.
namespace ConsoleOptions {
inline constexpr std::int16_t Left = 0;
inline constexpr std::int16_t Right = 1;
inline constexpr std::int16_t Earphone = 0;
inline constexpr std::int16_t Insert = 1;
inline constexpr std::int16_t Bone = 2;
inline constexpr std::int16_t ToneSource = 0;
inline constexpr std::int16_t NoiseSource = 1;
} // namespace ConsoleOptions

// The controls of the audiometer console with what they show at start-up. The member names are
// the control names a toolkit gives its widgets.
struct ConsoleControls {
    // The window itself: its caption is the current patient's name.
    ControlState Window;

    // Patient response.
    ControlState ResponsePresentLabel{.Caption = "Response", .ToolTip = "Subject responding"};
    ControlState ResponseTimer{.Enabled = false}; // ticks every 25 ms while enabled

    // Frequency dials.
    ControlState FrequencyFrame{.Caption = "Frequency in Hz"};
    ControlState Tone1Frame;
    ControlState lblTone1Frequency{.Caption = "1000", .ToolTip = "Signal/masker frequency"};
    ControlState UpDown3{.ToolTip = "Increase/decrease"};
    ControlState lblCh1Frequency{.Caption = "Frequency"};
    ControlArray<3> optToneStep{{{.Caption = "Standard", .Visible = false, .Checked = true},
                                 {.Caption = "Coarse", .Visible = false},
                                 {.Caption = "Fine", .Visible = false}}};
    ControlState NoiseFrame{.Visible = false};
    ControlState lblNoiseFrequency{.Caption = "1000", .ToolTip = "Signal/masker frequency"};
    ControlState UpDown4{.ToolTip = "Increase/decrease"};
    ControlState Label1{.Caption = "NB Noise"};
    ControlArray<3> optNoiseStep{
        {{.Caption = "Standard", .Checked = true}, {.Caption = "Coarse"}, {.Caption = "Fine"}}};

    // Channel 1.
    ControlState SignalFrame{.Caption = "Channel 1"};
    ControlArray<2> optCh1Ear{{{.Caption = "Left", .Checked = true}, {.Caption = "Right"}}};
    ControlArray<3> optCh1Transducer{
        {{.Caption = "Earphone", .Checked = true}, {.Caption = "Insert"}, {.Caption = "Bone"}}};
    ControlArray<1> optCh1Source{{{.Caption = "Tone", .Checked = true}}};
    ControlState SignalLevelLabel{.Caption = "30", .ToolTip = "Ch 1 hearing level"};
    ControlState UpDown1{.ToolTip = "Increase/decrease", .Range = SpinnerRange{-10, 120, 5}};
    ControlState Label3{.Caption = "Hearing Level (dB)"};
    ControlState chkCh1Ch2HLlink{.Caption = "Link HL", .Enabled = false, .Visible = false};
    ControlState chkCh1Ch2PresentLink{
        .Caption = "Link present", .Enabled = false, .Visible = false};
    ControlState cmdSignalPresent{.Caption = "Present", .ToolTip = "Hold down for signal"};
    ControlState lblCh1Present{.Caption = "Presentation", .ToolTip = "Ch 1 indicator"};

    // Channel 2.
    ControlArray<2> optCh2Ear{{{.Caption = "Left"}, {.Caption = "Right", .Checked = true}}};
    ControlArray<3> optCh2Transducer{
        {{.Caption = "Earphone", .Checked = true}, {.Caption = "Insert"}, {.Caption = "Bone"}}};
    ControlArray<2> optCh2Source{{{.Caption = "Tone"}, {.Caption = "NB noise", .Checked = true}}};
    ControlState MaskingLevelLabel{.Caption = "0", .ToolTip = "Masker dial level"};
    ControlState UpDown2{.ToolTip = "Increase/decrease", .Range = SpinnerRange{-10, 120, 5}};
    ControlState Label4{.Caption = "Hearing Level (dB)"};
    ControlState chkCh2Continuous{.Caption = "Continuous",
                                  .ToolTip = "Check for continuous masking"};
    ControlState cmdMaskerPresent{.Caption = "Present", .ToolTip = "Hold down for masker"};
    ControlState lblCh2Present{.Caption = "Presentation", .ToolTip = "Ch 2 indicator"};

    // The status line at the bottom; while it is shown the window is taller to make room.
    ControlState StatusLabel{.Visible = false};

    // Decorative bars.
    ControlState Label2{.BackColour = ConsoleColours::LightGreen};
    ControlState Label6{.BackColour = ConsoleColours::LightGreen};
    ControlState Label7{.BackColour = ConsoleColours::LightGreen};
    ControlState Label8{.BackColour = ConsoleColours::LightGreen};

    // Menus.
    ControlState mnuFile{.Caption = "&File"};
    ControlState mnuFileNew{.Caption = "&New"};
    ControlState mnuFileOPen{.Caption = "&Open"};
    ControlState mnuFileSaveAs{.Caption = "Save &As"};
    ControlState mnuFileExit{.Caption = "E&xit"};
    ControlState mnuEdit{.Caption = "&Edit"};
    ControlState mnuEditPatients{.Caption = "&Patient"};
    ControlState mnuOptions{.Caption = "&Options"};
    ControlState mnu1dBsteps{.Caption = "&1-dB steps"};
    ControlState mnuFrequenciesLinked{
        .Caption = "&Frequencies linked", .Visible = false, .Checked = true};
    ControlState mnuOptionsAdvanced{.Caption = "&Advanced"};
    ControlState mnuHelp{.Caption = "&Help"};
    ControlState mnuHelpAbout{.Caption = "&About"};

    // Every control under its name; the window under "AudiometerMainForm".
    ControlList List() const;

    bool operator==(const ConsoleControls&) const = default;
};

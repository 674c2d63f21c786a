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

// Every control of the audiometer console, listed once: its kind, its name (the state's member,
// its entry in List() and its widget's object name) and what it shows at start-up.
#define ORVIK_CONSOLE_CONTROLS(X) \
    /* Patient response. */ \
    X(ControlState, ResponsePresentLabel, {.Caption = "Response", \
        .ToolTip = "Subject responding"}) \
    X(ControlState, ResponseTimer, {.Enabled = false}) /* ticks every 25 ms while enabled */ \
 \
    /* Frequency dials. */ \
    X(ControlState, FrequencyFrame, {.Caption = "Frequency in Hz"}) \
    X(ControlState, Tone1Frame) \
    X(ControlState, lblTone1Frequency, {.Caption = "1000", .ToolTip = "Signal/masker frequency"}) \
    X(ControlState, UpDown3, {.ToolTip = "Increase/decrease"}) \
    X(ControlState, lblCh1Frequency, {.Caption = "Frequency"}) \
    X(ControlArray<3>, optToneStep, {{{.Caption = "Standard", .Visible = false, .Checked = true}, \
        {.Caption = "Coarse", .Visible = false}, {.Caption = "Fine", .Visible = false}}}) \
    X(ControlState, NoiseFrame, {.Visible = false}) \
    X(ControlState, lblNoiseFrequency, {.Caption = "1000", .ToolTip = "Signal/masker frequency"}) \
    X(ControlState, UpDown4, {.ToolTip = "Increase/decrease"}) \
    X(ControlState, Label1, {.Caption = "NB Noise"}) \
    X(ControlArray<3>, optNoiseStep, {{{.Caption = "Standard", .Checked = true}, \
        {.Caption = "Coarse"}, {.Caption = "Fine"}}}) \
 \
    /* Channel 1. */ \
    X(ControlState, SignalFrame, {.Caption = "Channel 1"}) \
    X(ControlArray<2>, optCh1Ear, {{{.Caption = "Left", .Checked = true}, {.Caption = "Right"}}}) \
    X(ControlArray<3>, optCh1Transducer, {{{.Caption = "Earphone", .Checked = true}, \
        {.Caption = "Insert"}, {.Caption = "Bone"}}}) \
    X(ControlArray<1>, optCh1Source, {{{.Caption = "Tone", .Checked = true}}}) \
    X(ControlState, SignalLevelLabel, {.Caption = "30", .ToolTip = "Ch 1 hearing level"}) \
    X(ControlState, UpDown1, {.ToolTip = "Increase/decrease", \
        .Range = SpinnerRange{-10, 120, 5}}) \
    X(ControlState, Label3, {.Caption = "Hearing Level (dB)"}) \
    X(ControlState, chkCh1Ch2HLlink, {.Caption = "Link HL", .Enabled = false, .Visible = false}) \
    X(ControlState, chkCh1Ch2PresentLink, {.Caption = "Link present", .Enabled = false, \
        .Visible = false}) \
    X(ControlState, cmdSignalPresent, {.Caption = "Present", .ToolTip = "Hold down for signal"}) \
    X(ControlState, lblCh1Present, {.Caption = "Presentation", .ToolTip = "Ch 1 indicator"}) \
 \
    /* Channel 2. */ \
    X(ControlArray<2>, optCh2Ear, {{{.Caption = "Left"}, {.Caption = "Right", .Checked = true}}}) \
    X(ControlArray<3>, optCh2Transducer, {{{.Caption = "Earphone", .Checked = true}, \
        {.Caption = "Insert"}, {.Caption = "Bone"}}}) \
    X(ControlArray<2>, optCh2Source, {{{.Caption = "Tone"}, {.Caption = "NB noise", \
        .Checked = true}}}) \
    X(ControlState, MaskingLevelLabel, {.Caption = "0", .ToolTip = "Masker dial level"}) \
    X(ControlState, UpDown2, {.ToolTip = "Increase/decrease", \
        .Range = SpinnerRange{-10, 120, 5}}) \
    X(ControlState, Label4, {.Caption = "Hearing Level (dB)"}) \
    X(ControlState, chkCh2Continuous, {.Caption = "Continuous", \
        .ToolTip = "Check for continuous masking"}) \
    X(ControlState, cmdMaskerPresent, {.Caption = "Present", .ToolTip = "Hold down for masker"}) \
    X(ControlState, lblCh2Present, {.Caption = "Presentation", .ToolTip = "Ch 2 indicator"}) \
 \
    /* The status line at the bottom; while it is shown the window is taller to make room. */ \
    X(ControlState, StatusLabel, {.Visible = false}) \
 \
    /* Decorative bars. */ \
    X(ControlState, Label2, {.BackColour = ConsoleColours::LightGreen}) \
    X(ControlState, Label6, {.BackColour = ConsoleColours::LightGreen}) \
    X(ControlState, Label7, {.BackColour = ConsoleColours::LightGreen}) \
    X(ControlState, Label8, {.BackColour = ConsoleColours::LightGreen}) \
 \
    /* Menus. */ \
    X(ControlState, mnuFile, {.Caption = "&File"}) \
    X(ControlState, mnuFileNew, {.Caption = "&New"}) \
    X(ControlState, mnuFileOPen, {.Caption = "&Open"}) \
    X(ControlState, mnuFileOpenCaseLibrary, {.Caption = "Open &case library"}) \
    X(ControlState, mnuFileSaveAs, {.Caption = "Save &As"}) \
    X(ControlState, mnuFileExit, {.Caption = "E&xit"}) \
    X(ControlState, mnuEdit, {.Caption = "&Edit"}) \
    X(ControlState, mnuEditPatients, {.Caption = "&Patient"}) \
    X(ControlState, mnuOptions, {.Caption = "&Options"}) \
    X(ControlState, mnu1dBsteps, {.Caption = "&1-dB steps"}) \
    X(ControlState, mnuFrequenciesLinked, {.Caption = "&Frequencies linked", .Visible = false, \
        .Checked = true}) \
    X(ControlState, mnuOptionsAdvanced, {.Caption = "&Advanced"}) \
    X(ControlState, mnuHelp, {.Caption = "&Help"}) \
    X(ControlState, mnuHelpAbout, {.Caption = "&About"})

// The controls of the audiometer console with what they show at start-up.
struct ConsoleControls {
    // The window itself: its caption is the current patient's name.
    ControlState Window;

#define ORVIK_MEMBER(Type, Name, ...) Type Name __VA_ARGS__;
    ORVIK_CONSOLE_CONTROLS(ORVIK_MEMBER)
#undef ORVIK_MEMBER

    // Every control under its name; the window under "AudiometerMainForm".
    ControlList List() const;

    bool operator==(const ConsoleControls&) const = default;
};

// The names the console view gives its widgets, one for each control of the list.
namespace ConsoleControlNames {
#define ORVIK_NAME(Type, Name, ...) inline constexpr char Name[] = #Name;
ORVIK_CONSOLE_CONTROLS(ORVIK_NAME)
#undef ORVIK_NAME
} // namespace ConsoleControlNames

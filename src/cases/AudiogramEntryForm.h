#pragma once

#include "base/ControlState.h"
#include "cases/CaseBuilder.h"
#include "cases/EntryText.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Every control of the new patient from audiogram dialog but its threshold boxes, listed once:
// its kind, its name (the state's member, its entry in List() and its widget's object name) and
// what it shows at first. Option arrays are indexed as Ear and Conduction number them.
#define ORVIK_AUDIOGRAM_ENTRY_CONTROLS(X) \
    /* The ear and conduction a click on the chart sets. */ \
    X(ControlArray<2>, optEar, {{{.Caption = "&Left"}, {.Caption = "&Right", .Checked = true}}}) \
    X(ControlArray<2>, optConduction, {{{.Caption = "&Air", .Checked = true}, \
        {.Caption = "&Bone"}}}) \
    X(ControlState, DifficultyList, {.ToolTip = "How the patient answers", \
        .Entries = Cases::DifficultyEntries(), .SelectedEntry = 1}) \
    X(ControlState, txtSeed, {.Caption = "1", .ToolTip = "Chooses the attenuation across the " \
        "head: the same audiogram and seed make the same patient"}) \
    X(ControlState, txtName, {.ToolTip = "Name of the new patient"}) \
    /* Whether the patient can be saved, and the patient saved last until the next change. */ \
    X(ControlState, lblStatus) \
    /* What stops saving, an entry each. */ \
    X(ControlState, ProblemList, {.ToolTip = "What stops saving"}) \
    X(ControlState, cmdSave, {.Caption = "&Save as new patient", .ToolTip = "Add the patient " \
        "the preview shows to the database file", .Enabled = false}) \
    X(ControlState, cmdClose, {.Caption = "&Close"}) /* cancel button: Esc presses it */

namespace Cases {

// The names the dialog's view gives its widgets, one for each control of the list.
namespace AudiogramEntryControlNames {
#define ORVIK_NAME(Type, Name, ...) inline constexpr char Name[] = #Name;
ORVIK_AUDIOGRAM_ENTRY_CONTROLS(ORVIK_NAME)
#undef ORVIK_NAME
} // namespace AudiogramEntryControlNames

// A new patient from a target audiogram: the tutor types thresholds into a table or clicks them
// onto a chart, and the case builder makes the patient that shows them, after every change. The
// dialog lists in plain words what the builder refuses and whatever else stops saving, and adds
// the patient to the database file under the name the tutor gives it. It holds what every
// control shows and offers one operation per control event.
class AudiogramEntryForm {
public:
    // Starts from normal hearing, 10 dB HL by air on both ears and bone as air, medium
    // difficulty and seed 1. Saving adds to the database file at DatabasePath.
    explicit AudiogramEntryForm(std::string DatabasePath);

    struct EntryControls {
        ControlState Window{.Caption = "New Patient from Audiogram"};

#define ORVIK_MEMBER(Type, Name, ...) Type Name __VA_ARGS__;
        ORVIK_AUDIOGRAM_ENTRY_CONTROLS(ORVIK_MEMBER)
#undef ORVIK_MEMBER

        // The threshold boxes of an ear and conduction, 250 to 8000 Hz: a level in dB HL or
        // "NR"; a bone box left empty means bone as air.
        std::array<std::array<ControlArray<modSim::GridSize>, 2>, 2> Thresholds{};
        ControlArray<modSim::GridSize>& Boxes(Ear Side, Conduction Kind);
        const ControlArray<modSim::GridSize>& Boxes(Ear Side, Conduction Kind) const;

        // Every control under its name; the dialog under "AudiogramEntryForm".
        ControlList List() const;
    };

    // "txtRightAir", "txtLeftBone": the name of a row of threshold boxes.
    static std::string_view BoxName(Ear Side, Conduction Kind);

    const EntryControls& Controls() const { return m_State.Shown; }
    ControlList ListControls() const { return m_State.Shown.List(); }
    // The target as typed and clicked; a box whose text is no threshold keeps its last one.
    const Target& Wanted() const { return m_State.Wanted; }
    // The builder's patient for the target and the seed, or its refusals.
    const Built& Result() const { return m_State.Result; }
    // The seed the builder was given: the last one typed whole.
    std::uint32_t Seed() const { return m_State.Seed; }
    // What stops saving, in words for the tutor: texts that are no thresholds, the builder's
    // refusals, a seed or a name that cannot be used.
    const std::vector<std::string>& Problems() const { return m_State.Shown.ProblemList.Entries; }
    // How many patients this dialog has added to the file.
    int SavedCount() const { return m_State.SavedCount; }
    // True once Close has asked for the dialog to be closed.
    bool Hidden() const { return m_State.Hidden; }

    void optEarClick(std::int16_t Index);
    void optConductionClick(std::int16_t Index);
    // Typing into a threshold box at frequency index Index.
    void ThresholdBoxChange(Ear Side, Conduction Kind, std::int16_t Index, const std::string& Text);
    // A click on the chart at a grid frequency and a level in dB HL: the chosen ear and
    // conduction get the level there, on the 5-dB grid. A bone threshold clicked again goes back
    // to bone as air.
    void ChartClick(std::int16_t Index, double Level);
    void DifficultyListClick(std::int16_t Index);
    void txtSeedChange(const std::string& Text);
    void txtNameChange(const std::string& Text);
    // Adds the previewed patient to the file under the name typed, with the chosen difficulty;
    // the user is told when the file refuses it.
    void cmdSaveClick();
    // Also what closing the dialog through its window frame does.
    void cmdCloseClick();

private:
    // Everything an event may change, so that a failed event can be undone as a whole.
    struct State {
        EntryControls Shown;
        Target Wanted;
        std::uint32_t Seed = 1; // the last seed typed whole
        Built Result;
        int SavedCount = 0;
        bool Hidden = false;
    };

    void Handle(const std::function<void()>& Operation);
    // After a change of the target, seed or name: builds again and says what stops saving.
    void Changed();
    void ShowThreshold(Ear Side, Conduction Kind, std::size_t Index);

    const std::string m_DatabasePath;
    State m_State;
};

} // namespace Cases

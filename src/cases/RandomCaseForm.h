#pragma once

#include "base/ControlState.h"
#include "cases/EntryText.h"
#include "cases/RandomCase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Every control of the random case dialog, listed once: its kind, its name (the state's member,
// its entry in List() and its widget's object name) and what it shows at first.
#define ORVIK_RANDOM_CASE_CONTROLS(X) \
    /* "Any", then every profile's title in the order of Profiles. */ \
    X(ControlState, ProfileList, {.ToolTip = "The kind of hearing loss", \
        .Entries = Cases::RandomCaseForm::ProfileEntries(), .SelectedEntry = 0}) \
    X(ControlState, DifficultyList, {.ToolTip = "How the patient answers", \
        .Entries = Cases::DifficultyEntries(), .SelectedEntry = 1}) \
    X(ControlState, txtSeed, {.ToolTip = "The same profile, difficulty and seed give the same " \
        "case on every computer: share the seed to give a class one case"}) \
    X(ControlState, cmdOK, {.Caption = "&OK"}) /* default button: the Enter key presses it */ \
    X(ControlState, cmdCancel, {.Caption = "&Cancel"}) /* cancel button: Esc presses it */

namespace Cases {

// The names the dialog's view gives its widgets, one for each control of the list.
namespace RandomCaseControlNames {
#define ORVIK_NAME(Type, Name, ...) inline constexpr char Name[] = #Name;
ORVIK_RANDOM_CASE_CONTROLS(ORVIK_NAME)
#undef ORVIK_NAME
} // namespace RandomCaseControlNames

// The random case dialog: a profile (or any), a difficulty and a seed, for a practice case that
// a class can share by its seed. It touches no patient; once OK has hidden it, Chosen() holds
// the request.
class RandomCaseForm {
public:
    // Any profile, medium difficulty and the seed Fresh, which the window takes from the clock.
    explicit RandomCaseForm(std::uint32_t Fresh);

    struct RandomCaseControls {
        ControlState Window{.Caption = "Random Case"};

#define ORVIK_MEMBER(Type, Name, ...) Type Name __VA_ARGS__;
        ORVIK_RANDOM_CASE_CONTROLS(ORVIK_MEMBER)
#undef ORVIK_MEMBER

        // Every control under its name; the dialog under "RandomCaseForm".
        ControlList List() const;
    };

    static std::vector<std::string> ProfileEntries();

    const RandomCaseControls& Controls() const { return m_Controls; }
    ControlList ListControls() const { return m_Controls.List(); }
    // The case asked for, once OK has hidden the dialog; empty after Cancel.
    const std::optional<RandomRequest>& Chosen() const { return m_Chosen; }
    // True once OK or Cancel has hidden the dialog.
    bool Hidden() const { return m_Hidden; }

    void ProfileListClick(std::int16_t Index);
    void DifficultyListClick(std::int16_t Index);
    void txtSeedChange(const std::string& Text);
    // A seed that is no whole number from 0 to 4294967295 is told, and the dialog stays open.
    void cmdOKClick();
    // Also what closing the dialog through its window frame does.
    void cmdCancelClick();

private:
    RandomCaseControls m_Controls;
    std::optional<RandomRequest> m_Chosen;
    bool m_Hidden = false;
};

} // namespace Cases

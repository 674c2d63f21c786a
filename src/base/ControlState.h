#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a window model shows of each of its controls, as plain data. A window toolkit creates one
// widget per control, names it after the control and redraws it from this state after every event.

// A colour as red, green and blue, 0..255 each.
struct Rgb {
    std::uint8_t Red;
    std::uint8_t Green;
    std::uint8_t Blue;

    bool operator==(const Rgb&) const = default;
};

// The limits and step of an up-down spinner.
struct SpinnerRange {
    std::int16_t Minimum;
    std::int16_t Maximum;
    std::int16_t Step;

    bool operator==(const SpinnerRange&) const = default;
};

enum class SpinDirection { Up, Down };

// Index of a control that is not an element of an array, and of no entry of a list.
inline constexpr std::int16_t NoIndex = -1;

struct ControlState {
    // Every member has its default here, so that a control is declared with only what differs.
    std::string Caption{}; // caption of a button, frame, menu item or label; text of a text box
    std::string ToolTip{};
    bool Enabled = true;
    bool Visible = true;
    bool Checked = false;                // check boxes, option buttons and check menu items
    std::optional<Rgb> BackColour{};     // empty: the window background colour
    std::optional<SpinnerRange> Range{}; // spinners only
    // List and combo boxes: the entries in order; tab strips: the page captions.
    std::vector<std::string> Entries{};
    // The selected entry of a list or combo box (NoIndex: none, as after typing into the text
    // line of a combo box, whose text is Caption), or the page a tab strip shows.
    std::int16_t SelectedEntry = NoIndex;
    // Text boxes: the part of the text a model selects, in characters, for a toolkit to apply
    // when the box gets the input focus; the user's own selections stay the toolkit's.
    std::size_t SelectionStart = 0;
    std::size_t SelectionLength = 0;

    bool operator==(const ControlState&) const = default;
};

// One option-button or text-box array: the elements share the control's name and are told apart
// by their index.
template <std::size_t Count> using ControlArray = std::array<ControlState, Count>;

// A control as a toolkit finds it: its name, its index in its array (or NoIndex) and its state.
struct ControlEntry {
    std::string_view Name;
    std::int16_t Index;
    const ControlState* State;
};

// Where a model finds one of its controls: the control's name and its index in its array.
struct ControlAddress {
    std::string_view Name;
    std::int16_t Index = NoIndex;

    bool operator==(const ControlAddress&) const = default;
};

// The list of a window's controls, built once per request from the model's named members.
class ControlList {
public:
    void Add(std::string_view Name, const ControlState& State) {
        m_Entries.push_back({Name, NoIndex, &State});
    }
    template <std::size_t Count> void Add(std::string_view Name, const ControlArray<Count>& Array) {
        for (std::size_t i = 0; i < Count; ++i) {
            m_Entries.push_back({Name, static_cast<std::int16_t>(i), &Array[i]});
        }
    }

    const std::vector<ControlEntry>& Entries() const { return m_Entries; }

    // The control of that name and index, or nullptr when the window has none.
    const ControlState* Find(std::string_view Name, std::int16_t Index = NoIndex) const;

private:
    std::vector<ControlEntry> m_Entries;
};

// Whether the control takes the user's input: a toolkit delivers no event to a disabled or hidden
// control, and the models ignore one.
inline bool TakesInput(const ControlState& Control) {
    return Control.Enabled && Control.Visible;
}

[[noreturn]] void ThrowOptionIndexError(std::size_t Count, std::int16_t Index);

// Throws std::out_of_range unless Index lies within an array of Count elements. Inline, so that
// the optimiser sees that an index past this check is within the array.
inline void CheckOptionIndex(std::size_t Count, std::int16_t Index) {
    if (Index < 0 || static_cast<std::size_t>(Index) >= Count) {
        ThrowOptionIndexError(Count, Index);
    }
}

// Selects one option of a single-choice group and clears the others. An index outside the group
// throws std::out_of_range.
template <std::size_t Count> void SelectOption(ControlArray<Count>& Options, std::int16_t Index) {
    CheckOptionIndex(Count, Index);
    for (std::size_t i = 0; i < Count; ++i) {
        Options[i].Checked = static_cast<std::size_t>(Index) == i;
    }
}

// A click on an option: it becomes the selected one of its group, unless it takes no input, when
// the result is false and nothing changes. An index outside the group throws std::out_of_range.
template <std::size_t Count> bool ClickOption(ControlArray<Count>& Options, std::int16_t Index) {
    CheckOptionIndex(Count, Index);
    if (!TakesInput(Options[static_cast<std::size_t>(Index)])) {
        return false;
    }
    SelectOption(Options, Index);
    return true;
}

// Index of the first selected option of a group, or NoIndex when none is selected.
template <std::size_t Count> std::int16_t SelectedOption(const ControlArray<Count>& Options) {
    for (std::size_t i = 0; i < Count; ++i) {
        if (Options[i].Checked) {
            return static_cast<std::int16_t>(i);
        }
    }
    return NoIndex;
}

/*
 * Holds the audiogram-entry dialog's state and runs each control event through Handle, which hands
 * the work and the whole State to EventBoundary::Run. Typing and chart clicks update both the box
 * captions and the Target in m_State.Wanted. Changed then rebuilds the patient with Build and
 * fills ProblemList from the captions, the refusals, the seed and the name. cmdSave is enabled
 * only when that list is empty and a patient was made, and saving writes that patient to the
 * database file.
 */
#include "cases/AudiogramEntryForm.h"

#include "base/EventBoundary.h"
#include "base/UserInterface.h"
#include "editor/EditorText.h"
#include "editor/PatientNameRules.h"

#include <algorithm>
#include <cmath>

namespace Cases {

namespace {

namespace Names = AudiogramEntryControlNames;

// The air level of every point when the dialog opens.
constexpr std::int16_t NormalHearing = 10;
constexpr double GridStep = 5;
constexpr double LowestLevel = -10;

std::size_t At(Ear Side) {
    return static_cast<std::size_t>(Index(Side));
}

std::size_t At(Conduction Kind) {
    return static_cast<std::size_t>(Kind);
}

// "Right air, 2000 Hz", as the builder's refusals name a point.
std::string PointName(Ear Side, Conduction Kind, std::size_t Index) {
    return std::string(EarName(Side, true)) + (Kind == Conduction::Bone ? " bone, " : " air, ") +
           std::to_string(modSim::GridFrequencies[Index]) + " Hz";
}

} // namespace

// Only Air is filled here; Bone keeps Target's default, and ShowThreshold shows a bone point
// without a level as an empty box.
AudiogramEntryForm::AudiogramEntryForm(std::string DatabasePath)
    : m_DatabasePath(std::move(DatabasePath)) {
    for (const Ear side : BothEars) {
        m_State.Wanted.Of(side).Air.fill(Threshold::At(NormalHearing));
        const std::string name(EarName(side, true));
        for (const Conduction kind : {Conduction::Air, Conduction::Bone}) {
            for (ControlState& box : m_State.Shown.Boxes(side, kind)) {
                box.ToolTip = kind == Conduction::Air
                                  ? name + " air threshold, dB HL; NR for no response"
                                  : name + " bone threshold, dB HL; NR for no response, empty "
                                           "for bone as air";
            }
            for (std::size_t index = 0; index < modSim::GridSize; ++index) {
                ShowThreshold(side, kind, index);
            }
        }
    }
    // Builds the first patient and fills the problem list, so Save starts enabled only if the
    // defaults pass.
    Changed();
}

std::string_view AudiogramEntryForm::BoxName(Ear Side, Conduction Kind) {
    static constexpr std::array<std::array<std::string_view, 2>, 2> Names{
        {{"txtLeftAir", "txtLeftBone"}, {"txtRightAir", "txtRightBone"}}};
    return Names[At(Side)][At(Kind)];
}

ControlArray<modSim::GridSize>& AudiogramEntryForm::EntryControls::Boxes(Ear Side,
                                                                         Conduction Kind) {
    return Thresholds[At(Side)][At(Kind)];
}

const ControlArray<modSim::GridSize>&
AudiogramEntryForm::EntryControls::Boxes(Ear Side, Conduction Kind) const {
    return Thresholds[At(Side)][At(Kind)];
}

ControlList AudiogramEntryForm::EntryControls::List() const {
    ControlList list;
    list.Add("AudiogramEntryForm", Window);
// Adds each control of the macro list under the same name constant the view gives its widget.
#define ORVIK_LIST_ENTRY(Type, Name, ...) list.Add(Names::Name, Name);
    ORVIK_AUDIOGRAM_ENTRY_CONTROLS(ORVIK_LIST_ENTRY)
#undef ORVIK_LIST_ENTRY
    for (const Ear side : BothEars) {
        for (const Conduction kind : {Conduction::Air, Conduction::Bone}) {
            list.Add(BoxName(side, kind), Boxes(side, kind));
        }
    }
    return list;
}

void AudiogramEntryForm::Handle(const std::function<void()>& Operation) {
    EventBoundary::Run(m_State, Operation);
}

void AudiogramEntryForm::optEarClick(std::int16_t Index) {
    Handle([&] { ClickOption(m_State.Shown.optEar, Index); });
}

void AudiogramEntryForm::optConductionClick(std::int16_t Index) {
    Handle([&] { ClickOption(m_State.Shown.optConduction, Index); });
}

void AudiogramEntryForm::ThresholdBoxChange(Ear Side, Conduction Kind, std::int16_t Index,
                                            const std::string& Text) {
    Handle([&] {
        ControlArray<modSim::GridSize>& row = m_State.Shown.Boxes(Side, Kind);
        // Index is checked against the row's size before it is cast and used to index the row.
        CheckOptionIndex(row.size(), Index);
        ControlState& box = row[static_cast<std::size_t>(Index)];
        if (!TakesInput(box)) {
            return;
        }
        // The caption keeps even text that is no threshold, so Changed can report it.
        box.Caption = Text;
        // A text that is no threshold keeps the one before in the target; Changed names it.
        EarTarget& ear = m_State.Wanted.Of(Side);
        const auto index = static_cast<std::size_t>(Index);
        const std::optional<Threshold> typed = ReadThreshold(Text);
        // Air keeps its previous threshold for unreadable text. For bone, a readable text sets the
        // level, blank or spaces give nullopt (bone as air), and anything else keeps the old
        // value.
        if (Kind == Conduction::Air && typed) {
            ear.Air[index] = *typed;
        } else if (Kind == Conduction::Bone && (typed || EditorText::Trimmed(Text).empty())) {
            ear.Bone[index] = typed;
        }
        Changed();
    });
}

void AudiogramEntryForm::ChartClick(std::int16_t Index, double Level) {
    Handle([&] {
        CheckOptionIndex(modSim::GridSize, Index);
        const Ear side = EarOf(SelectedOption(m_State.Shown.optEar));
        // The selected option's position is used as the Conduction value, so optConduction's order
        // must follow Conduction's numbering.
        const auto kind = static_cast<Conduction>(SelectedOption(m_State.Shown.optConduction));
        // Rounds to the 5-dB grid, then clamps: 37.4 gives 7.48, then 7, then 35. 38 gives 40, and
        // -20 clamps to -10. Under the default rounding mode, 32.5 gives 6.5, which rounds to 6,
        // so 30.
        const double snapped = std::clamp(std::nearbyint(Level / GridStep) * GridStep, LowestLevel,
                                          double{AirMaximum});
        const Threshold clicked = Threshold::At(static_cast<std::int16_t>(snapped));
        EarTarget& ear = m_State.Wanted.Of(side);
        const auto index = static_cast<std::size_t>(Index);
        if (kind == Conduction::Air) {
            ear.Air[index] = clicked;
        } else {
            // Clicking the level a bone point already holds clears it back to bone as air.
            ear.Bone[index] =
                ear.Bone[index] == clicked ? std::nullopt : std::optional<Threshold>(clicked);
        }
        // Changed reads the box captions, so the clicked box must show the new level first, or an
        // old unreadable caption would still count as a problem.
        ShowThreshold(side, kind, index);
        Changed();
    });
}

void AudiogramEntryForm::DifficultyListClick(std::int16_t Index) {
    Handle([&] {
        ControlState& list = m_State.Shown.DifficultyList;
        CheckOptionIndex(list.Entries.size(), Index);
        if (TakesInput(list)) {
            list.SelectedEntry = Index;
            // The entry's position is taken as the Difficulty value, so DifficultyEntries must
            // list them in Difficulty's order.
            m_State.Wanted.Responses = static_cast<Difficulty>(Index);
            Changed();
        }
    });
}

void AudiogramEntryForm::txtSeedChange(const std::string& Text) {
    Handle([&] {
        if (!TakesInput(m_State.Shown.txtSeed)) {
            return;
        }
        m_State.Shown.txtSeed.Caption = Text;
        // An unreadable seed leaves m_State.Seed at its last value, and Changed lists SeedProblem.
        if (const std::optional<std::uint32_t> seed = ReadSeed(Text)) {
            m_State.Seed = *seed;
        }
        Changed();
    });
}

void AudiogramEntryForm::txtNameChange(const std::string& Text) {
    Handle([&] {
        if (TakesInput(m_State.Shown.txtName)) {
            m_State.Shown.txtName.Caption = Text;
            Changed();
        }
    });
}

void AudiogramEntryForm::cmdSaveClick() {
    Handle([&] {
        EntryControls& shown = m_State.Shown;
        if (!TakesInput(shown.cmdSave)) {
            return;
        }
        // As the patient editor saves a new patient without a password.
        Patient patient = *m_State.Result.Made;
        const std::string name = EditorText::Trimmed(shown.txtName.Caption);
        patient.SetPatientName(name);
        patient.SetCheckNumber("");
        // A nonzero result counts as failure; SavedCount and the status are left unchanged.
        if (patient.AddPatientToFile(m_DatabasePath) != 0) {
            Ui::ShowWarning("Error adding new patient to database file");
            return;
        }
        ++m_State.SavedCount;
        // This status stands until the next Changed overwrites it.
        shown.lblStatus.Caption = "\"" + name + "\" is saved as a new patient.";
    });
}

void AudiogramEntryForm::cmdCloseClick() {
    // Only sets the flag read through Hidden(); nothing here closes a window.
    Handle([&] { m_State.Hidden = true; });
}

void AudiogramEntryForm::ShowThreshold(Ear Side, Conduction Kind, std::size_t Index) {
    const EarTarget& ear = m_State.Wanted.Of(Side);
    std::string& text = m_State.Shown.Boxes(Side, Kind)[Index].Caption;
    if (Kind == Conduction::Air) {
        text = ThresholdText(ear.Air[Index]);
    } else {
        // A bone point without its own level shows an empty box.
        text = ear.Bone[Index] ? ThresholdText(*ear.Bone[Index]) : "";
    }
}

void AudiogramEntryForm::Changed() {
    EntryControls& shown = m_State.Shown;
    std::vector<std::string>& problems = shown.ProblemList.Entries;
    problems.clear();
    for (const Ear side : BothEars) {
        for (const Conduction kind : {Conduction::Air, Conduction::Bone}) {
            const ControlArray<modSim::GridSize>& row = shown.Boxes(side, kind);
            for (std::size_t index = 0; index < row.size(); ++index) {
                const std::string text = EditorText::Trimmed(row[index].Caption);
                // An empty bone box means bone as air and is no problem.
                const bool asAir = kind == Conduction::Bone && text.empty();
                if (!asAir && !ReadThreshold(text)) {
                    // For example: Right air, 2000 Hz: "x5" is no threshold; type dB HL, or NR for
                    // no response.
                    problems.push_back(
                        PointName(side, kind, index) + ": " +
                        (text.empty() ? "" : "\"" + text + "\" is no threshold; ") +
                        "type dB HL, or NR for no response" +
                        (kind == Conduction::Bone ? ", or nothing for bone as air" : ""));
                }
            }
        }
    }
    // Wanted keeps the last readable value of each box, so Result can hold a patient while
    // captions still have problems.
    m_State.Result = Build(m_State.Wanted, m_State.Seed);
    for (const Refusal& refused : m_State.Result.Refusals) {
        problems.push_back(Describe(refused));
    }
    if (!ReadSeed(shown.txtSeed.Caption)) {
        problems.emplace_back(SeedProblem);
    }
    if (std::string name = PatientNameRules::Problem(shown.txtName.Caption); !name.empty()) {
        problems.push_back(std::move(name));
    }
    shown.lblStatus.Caption =
        problems.empty() ? "Ready to save as a new patient." : "Cannot be saved yet:";
    // Both conditions are needed, because problems can be empty only from the listed checks while
    // Build may still have left Made empty.
    shown.cmdSave.Enabled = problems.empty() && m_State.Result.Made.has_value();
}

} // namespace Cases

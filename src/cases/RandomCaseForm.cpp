/*
 * Holds the random case dialog's control states and turns its clicks into a RandomRequest. Clicks
 * and typing change a control only where TakesInput allows it. OK reads the seed and both list
 * selections, then hides the dialog; Cancel clears the request and hides it.
 */
#include "cases/RandomCaseForm.h"

#include "base/UserInterface.h"

namespace Cases {

namespace {

namespace Names = RandomCaseControlNames;

void Select(ControlState& List, std::int16_t Index) {
    CheckOptionIndex(List.Entries.size(), Index);
    // The selection changes only while the list takes input.
    if (TakesInput(List)) {
        List.SelectedEntry = Index;
    }
}

} // namespace

RandomCaseForm::RandomCaseForm(std::uint32_t Fresh) {
    // The seed box starts with Fresh as decimal text; for example, 12345 shows "12345".
    m_Controls.txtSeed.Caption = std::to_string(Fresh);
}

std::vector<std::string> RandomCaseForm::ProfileEntries() {
    // "Any" at index 0 moves every profile one place down, so entry k names Profiles[k-1].
    // cmdOKClick undoes this shift.
    std::vector<std::string> entries{"Any"};
    for (const ProfileName& profile : Profiles) {
        entries.emplace_back(profile.Title);
    }
    return entries;
}

ControlList RandomCaseForm::RandomCaseControls::List() const {
    ControlList list;
    list.Add("RandomCaseForm", Window);
// Expands to one list.Add(Names::X, X) for each control of the list macro, so member names and
// list names come from one source.
#define ORVIK_LIST_ENTRY(Type, Name, ...) list.Add(Names::Name, Name);
    ORVIK_RANDOM_CASE_CONTROLS(ORVIK_LIST_ENTRY)
#undef ORVIK_LIST_ENTRY
    return list;
}

void RandomCaseForm::ProfileListClick(std::int16_t Index) {
    Select(m_Controls.ProfileList, Index);
}

void RandomCaseForm::DifficultyListClick(std::int16_t Index) {
    Select(m_Controls.DifficultyList, Index);
}

void RandomCaseForm::txtSeedChange(const std::string& Text) {
    if (TakesInput(m_Controls.txtSeed)) {
        m_Controls.txtSeed.Caption = Text;
    }
}

void RandomCaseForm::cmdOKClick() {
    // The seed is checked only here; text typed earlier is stored unchecked.
    const std::optional<std::uint32_t> seed = ReadSeed(m_Controls.txtSeed.Caption);
    if (!seed) {
        Ui::ShowWarning(SeedProblem);
        return;
    }
    const std::int16_t profile = m_Controls.ProfileList.SelectedEntry;
    m_Chosen = RandomRequest{
        .Kind = profile > 0 ? std::optional(Profiles[static_cast<std::size_t>(profile - 1)].Named)
                            : std::nullopt,
        .Responses = static_cast<Difficulty>(m_Controls.DifficultyList.SelectedEntry),
        .Seed = *seed};
    m_Hidden = true;
}

void RandomCaseForm::cmdCancelClick() {
    // Clearing the request leaves Chosen() empty after Cancel, even if an earlier OK had set it.
    m_Chosen.reset();
    m_Hidden = true;
}

} // namespace Cases

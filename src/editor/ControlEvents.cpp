// The patient editor's entries, check boxes, lists and pages.
#include "editor/SelectAllText.h"
#include "editor/frmPatient.h"

namespace {

// The box of that row and column; std::out_of_range for a name no row has or a column outside
// 0 to 7.
ControlState& ParameterBox(PatientEditorControls& Controls, std::string_view BoxName,
                           std::int16_t Index) {
    // Boxes(BoxName) fails for a name no row has. The column is checked before the cast, where -1
    // would become a huge offset.
    ControlArray<8>& boxes = Controls.Boxes(BoxName);
    CheckOptionIndex(boxes.size(), Index);
    return boxes[static_cast<std::size_t>(Index)];
}

} // namespace

void frmPatient::PatientListChange(const std::string& Text) {
    Handle([&] {
        ControlState& list = m_State.Controls.PatientList;
        // The same text again is no typing, as when a toolkit echoes the entry just selected.
        if (TakesInput(list) && Text != list.Caption) {
            list.Caption = Text;
            // With NoIndex, ShownDiffersFromRecord treats the typed name as renaming the record
            // shown last.
            list.SelectedEntry = NoIndex;
        }
    });
}

void frmPatient::PasswordTextChange(const std::string& Text) {
    Handle([&] {
        if (TakesInput(m_State.Controls.PasswordText)) {
            m_State.Controls.PasswordText.Caption = Text;
        }
    });
}

// StoreForm passes this state to SetProtected.
void frmPatient::PasswordCheckClick(bool Checked) {
    Handle([&] {
        if (TakesInput(m_State.Controls.PasswordCheck)) {
            m_State.Controls.PasswordCheck.Checked = Checked;
        }
    });
}

void frmPatient::ShowStatusLineCheckClick(bool Checked) {
    Handle([&] {
        if (TakesInput(m_State.Controls.ShowStatusLineCheck)) {
            m_State.Controls.ShowStatusLineCheck.Checked = Checked;
        }
    });
}

// The index is checked before TakesInput, so an index outside the entries is refused even while
// the list takes no input. While SelectedEntry is NoIndex, ChosenDifficulty keeps the patient's
// level.
void frmPatient::DifficultyListClick(std::int16_t Index) {
    Handle([&] {
        ControlState& list = m_State.Controls.DifficultyList;
        CheckOptionIndex(list.Entries.size(), Index);
        if (TakesInput(list)) {
            list.SelectedEntry = Index;
        }
    });
}

// StoreForm leaves comments out; ShownRecord adds this caption on its own when comparing with the
// record.
void frmPatient::txtCommentsChange(const std::string& Text) {
    Handle([&] {
        if (TakesInput(m_State.Controls.txtComments)) {
            m_State.Controls.txtComments.Caption = Text;
        }
    });
}

void frmPatient::SSTab1Click(std::int16_t Page) {
    Handle([&] {
        ControlState& tabs = m_State.Controls.SSTab1;
        CheckOptionIndex(tabs.Entries.size(), Page);
        if (TakesInput(tabs)) {
            tabs.SelectedEntry = Page;
        }
    });
}

// The caption stays raw text; NumberText::Read makes a number of it only in FieldsInRange and
// StoreForm.
void frmPatient::ParameterBoxChange(std::string_view BoxName, std::int16_t Index,
                                    const std::string& Text) {
    Handle([&] {
        ControlState& box = ParameterBox(m_State.Controls, BoxName, Index);
        if (TakesInput(box)) {
            box.Caption = Text;
        }
    });
}

// Selecting the whole entry lets typing replace the value, as SelectField does after a range
// error.
void frmPatient::ParameterBoxGotFocus(std::string_view BoxName, std::int16_t Index) {
    Handle([&] {
        ControlState& box = ParameterBox(m_State.Controls, BoxName, Index);
        if (TakesInput(box)) {
            SelectAllText(box);
        }
    });
}

#include "editor/PatientEditorControls.h"

#include <algorithm>
#include <stdexcept>
#include <string>

std::int16_t PatientEditorPageIndex(std::string_view Caption) {
    const auto* found = std::find(PatientEditorPages.begin(), PatientEditorPages.end(), Caption);
    if (found == PatientEditorPages.end()) {
        throw std::out_of_range("no page of the patient editor is called " + std::string(Caption));
    }
    return static_cast<std::int16_t>(found - PatientEditorPages.begin());
}

ControlArray<8>& PatientEditorControls::Boxes(std::string_view BoxName) {
    return ParameterBoxes[ParameterRowIndex(BoxName)];
}

const ControlArray<8>& PatientEditorControls::Boxes(std::string_view BoxName) const {
    return ParameterBoxes[ParameterRowIndex(BoxName)];
}

std::array<ControlArray<8>, ParameterRowCount>
PatientEditorControls::AllBoxesShowing(const char* Text) {
    std::array<ControlArray<8>, ParameterRowCount> boxes;
    for (ControlArray<8>& row : boxes) {
        row.fill(ControlState{.Caption = Text});
    }
    return boxes;
}

ControlList PatientEditorControls::List() const {
    ControlList list;
    list.Add("frmPatient", Window);
#define ORVIK_LIST_CONTROL(Name) list.Add(#Name, Name)
    ORVIK_LIST_CONTROL(cmdOK);
    ORVIK_LIST_CONTROL(cmdCancel);
    ORVIK_LIST_CONTROL(SSTab1);
    ORVIK_LIST_CONTROL(PatientList);
    ORVIK_LIST_CONTROL(PatientIndexLabel);
    ORVIK_LIST_CONTROL(PasswordCheck);
    ORVIK_LIST_CONTROL(PasswordText);
    ORVIK_LIST_CONTROL(cmdEnterPassword);
    ORVIK_LIST_CONTROL(DifficultyList);
    ORVIK_LIST_CONTROL(ShowStatusLineCheck);
    ORVIK_LIST_CONTROL(CommentsFrame);
    ORVIK_LIST_CONTROL(txtComments);
    ORVIK_LIST_CONTROL(cmdSavePatient);
    ORVIK_LIST_CONTROL(cmdDeletePatient);
    ORVIK_LIST_CONTROL(cmdUnDeletePatient);
    ORVIK_LIST_CONTROL(cmdEqualise);
    ORVIK_LIST_CONTROL(cmdEqualise2);
#undef ORVIK_LIST_CONTROL
    for (std::size_t row = 0; row < ParameterRowCount; ++row) {
        list.Add(ParameterRows()[row].BoxName, ParameterBoxes[row]);
    }
    return list;
}

/*
 * Maps the editor's page captions and parameter row names to indexes, builds the starting grid of
 * parameter boxes, and lists every control under its name for a toolkit to bind.
 */
#include "editor/PatientEditorControls.h"

#include <algorithm>
#include <stdexcept>
#include <string>

std::int16_t PatientEditorPageIndex(std::string_view Caption) {
    const auto* found = std::find(PatientEditorPages.begin(), PatientEditorPages.end(), Caption);
    if (found == PatientEditorPages.end()) {
        // A caption no page has throws, so no caller gets an index past the six pages.
        throw std::out_of_range("no page of the patient editor is called " + std::string(Caption));
    }
    return static_cast<std::int16_t>(found - PatientEditorPages.begin());
}

ControlArray<8>& PatientEditorControls::Boxes(std::string_view BoxName) {
    // ParameterBoxes is kept in ParameterRows() order, so a row's position in that table is also
    // its box array's position.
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
// Expands once per control of ORVIK_PATIENT_EDITOR_CONTROLS, the member's name in text becoming
// its list name, so list names and members always match.
#define ORVIK_LIST_ENTRY(Type, Name, ...) list.Add(#Name, Name);
    ORVIK_PATIENT_EDITOR_CONTROLS(ORVIK_LIST_ENTRY)
#undef ORVIK_LIST_ENTRY
    for (std::size_t row = 0; row < ParameterRowCount; ++row) {
        // The box arrays come after the other controls, each under its row's BoxName.
        list.Add(ParameterRows()[row].BoxName, ParameterBoxes[row]);
    }
    return list;
}

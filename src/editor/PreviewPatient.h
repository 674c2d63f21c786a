#pragma once

#include "editor/PatientEditorControls.h"
#include "patient/Patient.h"

#include <optional>
#include <string>

// The patient that the editor's parameter boxes describe, for a preview of what it will answer.
struct DescribedPatient {
    std::optional<Patient> Value; // empty when a box describes no value
    std::string Problem;          // then: which box, and why
};

// The shown patient with every parameter box read as OK would store it. Stricter than OK, which
// reads a text like "5x" as 5 and an empty box as 0: a preview must not show a picture of values
// the tutor did not mean. Boxes are checked in the order OK checks them, the first problem told.
DescribedPatient PatientFromBoxes(const PatientEditorControls& Controls, const Patient& Shown);

#pragma once

#include <string>

// What the patient editor asks of the world outside it beyond message boxes: the new patient
// dialog. The application runs a real modal dialog bound to a NewPatientForm; tests answer from
// a script.
class EditorServices {
public:
    virtual ~EditorServices() = default;

    // Shows the new patient dialog modally, started afresh as NewPatientForm(AskPassword), and
    // returns its result text once the dialog has hidden itself (see NewPatientResult).
    virtual std::string ShowNewPatientDialog(bool AskPassword) = 0;
};

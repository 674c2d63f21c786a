#pragma once

#include <optional>
#include <string>

// What the patient editor asks of the world outside it beyond message boxes: the new patient
// dialog and the file dialog of Copy to. The application runs a real modal dialog bound to a NewPatientForm; tests answer from
// a script.
class EditorServices {
public:
    virtual ~EditorServices() = default;

    // Shows the new patient dialog modally, started afresh as NewPatientForm(AskPassword), and
    // returns its result text once the dialog has hidden itself (see NewPatientResult).
    virtual std::string ShowNewPatientDialog(bool AskPassword) = 0;

    // Shows a modal file dialog for the database a patient is copied to: an existing file, which
    // is added to and never replaced, or a new name. It starts at Proposed, a file it selects or
    // a directory ending with a separator. The chosen path, or nothing when cancelled.
    virtual std::optional<std::string> ShowCopyTargetDialog(const std::string& Proposed) = 0;
};

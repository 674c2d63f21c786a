#pragma once

#include "database/DatabaseAccess.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class Patient;

// Everything the console model asks of the world outside it. The application implements it with
// real dialogs, a real clock and a real timer; tests use a fake with a clock they move by hand.
class ConsoleServices {
public:
    // The error number of a file dialog that the user cancelled.
    static constexpr std::int16_t DialogCancelled = 32755;

    virtual ~ConsoleServices() = default;

    // The modal open and save-as dialogs. Each starts in Directory, offers FileTypeChoices of
    // Extension with the first selected, and, unless cancelled, sets FileName to
    // FilePaths::FileNamePart and Directory to FilePaths::DirectoryPart of the chosen path.
    // The open dialog accepts only an existing file; the save-as dialog asks before an existing
    // file is overwritten; neither shows a read-only check box. Returns DialogCancelled, leaving
    // both strings as they were, or the dialog's error number (0 on success).
    virtual std::int16_t ShowOpenDialog(std::string& FileName, std::string& Directory,
                                        const std::string& Extension) = 0;
    virtual std::int16_t ShowSaveDialog(std::string& FileName, std::string& Directory,
                                        const std::string& Extension) = 0;

    // Seconds of a monotonic clock: never goes back, never wraps at midnight.
    virtual double Now() = 0;

    // Starts or stops the 25 ms response timer, whose ticks go to the console's timer event.
    virtual void SetResponseTimerEnabled(bool Enabled) = 0;

    // Shows the patient editor as a modal dialog on the console's current patient and current
    // database file, which it writes only when Access lets it, and returns when it is closed:
    // true when the tutor confirmed it with OK, which made the patient it showed the current
    // patient. Its Copy to proposes CopyProposal (empty: none).
    virtual bool ShowPatientEditor(Patient& CurrentPatient, const std::string& DatabasePath,
                                   DatabaseAccess Access, const std::string& CopyProposal) = 0;

    // Shows the About box as a modal dialog and returns when it is closed.
    virtual void ShowAboutBox() = 0;

    // Ends the program, once what is around the console (a session not saved) lets it: the
    // database needs nothing saved, since every change to it is written when it is made.
    virtual void EndProgram() = 0;

    // The directory that holds the program file.
    virtual std::string ProgramDirectory() = 0;

    // A variable of the process environment, empty when it is not set. Tests replace it.
    virtual std::optional<std::string> EnvironmentVariable(const std::string& Name);
};

// One entry of a file dialog's type list.
struct FileTypeChoice {
    std::string Caption; // "dat files (*.dat)"
    std::string Pattern; // "*.dat"
};

// The two entries of the file dialogs: files with the extension, then all files.
std::array<FileTypeChoice, 2> FileTypeChoices(const std::string& Extension);

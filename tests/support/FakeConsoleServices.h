#pragma once

#include "console/ConsoleServices.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Console services for tests: a clock the test moves by hand, file dialogs that answer from a
// script, and a record of everything else the console asked for. A dialog the test did not
// script fails the test and counts as cancelled.
class FakeConsoleServices final : public ConsoleServices {
public:
    // The answer of one file dialog: a chosen file, or nothing for Cancel.
    struct DialogAnswer {
        std::optional<std::string> Directory; // empty: cancelled
        std::string FileName;
    };
    // What a dialog was shown with.
    struct DialogCall {
        std::string FileName;
        std::string Directory;
        std::string Extension;
    };

    explicit FakeConsoleServices(std::string ProgramDirectory);

    // Clock.
    void SetTime(double Seconds) { m_Time = Seconds; }
    void Advance(double Seconds) { m_Time += Seconds; }

    // File dialogs.
    void ChooseFile(std::string Directory, std::string FileName);
    void CancelDialog();
    const std::vector<DialogCall>& OpenDialogs() const { return m_OpenDialogs; }
    const std::vector<DialogCall>& SaveDialogs() const { return m_SaveDialogs; }

    // What the patient editor does while it is shown (by default nothing), and whether the tutor
    // then confirms it with OK.
    std::function<void(Patient&, const std::string&)> PatientEditor;
    bool EditorConfirmed = true;
    // The access and the Copy to proposal the patient editor was last shown with.
    DatabaseAccess EditorAccess() const { return m_EditorAccess; }
    const std::string& EditorCopyProposal() const { return m_EditorCopyProposal; }
    // A variable of the fake environment; nothing is set by default.
    void SetEnvironment(const std::string& Name, std::string Value);

    bool ResponseTimerEnabled() const { return m_ResponseTimerEnabled; }
    int AboutBoxesShown() const { return m_AboutBoxesShown; }
    bool ProgramEnded() const { return m_ProgramEnded; }

    std::int16_t ShowOpenDialog(std::string& FileName, std::string& Directory,
                                const std::string& Extension) override;
    std::int16_t ShowSaveDialog(std::string& FileName, std::string& Directory,
                                const std::string& Extension) override;
    double Now() override { return m_Time; }
    void SetResponseTimerEnabled(bool Enabled) override { m_ResponseTimerEnabled = Enabled; }
    bool ShowPatientEditor(Patient& CurrentPatient, const std::string& DatabasePath,
                           DatabaseAccess Access, const std::string& CopyProposal) override;
    void ShowAboutBox() override { ++m_AboutBoxesShown; }
    void EndProgram() override { m_ProgramEnded = true; }
    std::string ProgramDirectory() override { return m_ProgramDirectory; }
    std::optional<std::string> EnvironmentVariable(const std::string& Name) override;

private:
    std::int16_t Answer(std::string& FileName, std::string& Directory);

    std::string m_ProgramDirectory;
    double m_Time = 1000.0; // any time; the console only compares times it read itself
    std::deque<DialogAnswer> m_DialogAnswers;
    std::vector<DialogCall> m_OpenDialogs;
    std::vector<DialogCall> m_SaveDialogs;
    std::map<std::string, std::string> m_Environment;
    bool m_ResponseTimerEnabled = false;
    int m_AboutBoxesShown = 0;
    bool m_ProgramEnded = false;
    DatabaseAccess m_EditorAccess = DatabaseAccess::Writable;
    std::string m_EditorCopyProposal;
};

#pragma once

#include "audiogram/UnlockedPatients.h"
#include "console/ConsoleServices.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <optional>
#include <string>

// The console's services on Qt: file dialogs, a monotonic clock, the 25 ms response timer, the
// modal dialogs and the program's directory. Dialogs open over the active window.
class QtConsoleServices : public QObject, public ConsoleServices {
    Q_OBJECT
public:
    QtConsoleServices();

    std::int16_t ShowOpenDialog(std::string& FileName, std::string& Directory,
                                const std::string& Extension) override;
    std::int16_t ShowSaveDialog(std::string& FileName, std::string& Directory,
                                const std::string& Extension) override;
    // The modal dialog that chooses a folder, starting in Folder; false when cancelled.
    bool ShowFolderDialog(std::string& Folder, const std::string& Title);
    double Now() override;
    void SetResponseTimerEnabled(bool Enabled) override;
    bool ShowPatientEditor(Patient& CurrentPatient, const std::string& DatabasePath,
                           DatabaseAccess Access, const std::string& CopyProposal) override;
    void ShowAboutBox() override;
    void EndProgram() override;
    std::string ProgramDirectory() override;

    // The next open dialog is not shown but answered with Path, as if the user had chosen it:
    // a file named on the command line is opened exactly as File, Open opens one.
    void AnswerNextOpenDialog(const std::string& Path) { m_NextOpenAnswer = Path; }

    bool ResponseTimerActive() const { return m_ResponseTimer.isActive(); }
    // The protected patients whose parameters the editor showed during this run.
    const UnlockedPatients& Unlocked() const { return m_Unlocked; }

signals:
    // A tick of the response timer, every 25 ms while it is enabled.
    void responseTimerTick();

private:
    std::optional<std::string> m_NextOpenAnswer;
    QElapsedTimer m_Clock;
    QTimer m_ResponseTimer;
    UnlockedPatients m_Unlocked;
};

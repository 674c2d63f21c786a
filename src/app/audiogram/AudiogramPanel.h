#pragma once

#include "app/audiogram/AudiogramExport.h"
#include "audiogram/AudiogramCheck.h"
#include "audiogram/AudiogramRecorder.h"
#include "audiogram/TraineeAudiogram.h"
#include "console/ConsoleObserver.h"
#include "session/LogEntry.h"

#include <QWidget>

#include <optional>

class AudiogramChart;
class AudiometerMainForm;
class CheckOverlay;
class MaskingTable;
class QAction;
class QHBoxLayout;
class QLabel;
class QPushButton;
class UnlockedPatients;

// The trainee's audiogram beside the console: the chart with the points stored so far, the
// masking table, the buttons that store, delete, undo, redo and check, and the check's summary.
// It watches the console to know whether a threshold was found under masking and when the
// patient changes.
class AudiogramPanel final : public QWidget, public ConsoleObserver {
    Q_OBJECT
public:
    // Console and Unlocked must outlive the panel's use of them.
    AudiogramPanel(AudiometerMainForm& Console, const UnlockedPatients& Unlocked,
                   QWidget* Parent = nullptr);

    void Observe(const ConsoleEvent& Event) override;

    const TraineeAudiogram& Audiogram() const { return m_Audiogram; }
    const std::optional<PointPlace>& Selected() const { return m_Selected; }
    const std::optional<AudiogramCheck::Result>& LastCheck() const { return m_Check; }
    const AudiogramChart& Chart() const { return *m_Chart; }
    // The audiogram as a report for the current patient, made now.
    AudiogramReport Report() const;

    // What the buttons and their shortcuts do.
    void StoreThreshold();
    void StoreNoResponse();
    void DeleteSelected();
    void Undo();
    void Redo();
    void Check();
    void Select(std::optional<PointPlace> Place);
    // Whether Check may run; not during an exam.
    void SetCheckAllowed(bool Allowed);
    // Shows Points as the audiogram of a session that starts or goes on here: nothing to undo or
    // redo, nothing selected, no check. Tells no change: the session's log holds its own.
    void Replace(const TraineeAudiogram& Points);

signals:
    // The points changed by the trainee's hand or by clearing for a new patient.
    void audiogramChanged(const LogEntries::AudiogramChange& Change);
    // A check was made.
    void checked();

private:
    // A button at the end of Buttons and an action with its shortcut, both running Command.
    QAction* AddCommand(QHBoxLayout& Buttons, const QString& Name, const QString& Caption,
                        const QString& Help, const QKeySequence& Shortcut,
                        void (AudiogramPanel::*Command)());
    void Store(bool Responded);
    // After any change of the points: the last check no longer holds.
    void Changed();
    void Redraw();
    // The selected point, with its mark and expected threshold when checked.
    QString SelectedText() const;
    void AskToKeepPoints(const ConsoleEvents::PatientChanged& Patient);

    AudiometerMainForm& m_Console;
    const UnlockedPatients& m_Unlocked;
    TraineeAudiogram m_Audiogram;
    AudiogramRecorder m_Recorder;
    std::optional<PointPlace> m_Selected;
    std::optional<AudiogramCheck::Result> m_Check;

    AudiogramChart* m_Chart;
    CheckOverlay* m_Overlay;
    MaskingTable* m_MaskingTable;
    QLabel* m_Summary;
    QAction* m_Delete = nullptr;
    QAction* m_Undo = nullptr;
    QAction* m_Redo = nullptr;
    QAction* m_CheckCommand = nullptr;
};

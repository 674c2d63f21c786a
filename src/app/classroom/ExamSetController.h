#pragma once

#include "classroom/ExamSetRun.h"

#include <QObject>
#include <QTimer>

#include <memory>

class QAction;
class QLabel;
class QMainWindow;
class QtConsoleServices;
class SessionController;
struct ConsoleView;

// File -> Open exam set...: a trainee takes an exam set's patients one after the other, each an
// exam as Start exam begins it; Next patient moves on, keeping the finished patient's session,
// and Hand in writes one session per patient into the set's hand-in folder. A label under the
// console tells the patient's place in the set, what it asks for and the time left; when the
// time is up, what is there is handed in.
class ExamSetController final : public QObject {
    Q_OBJECT
public:
    ExamSetController(QMainWindow& Window, const ConsoleView& View, QtConsoleServices& Services,
                      SessionController& Sessions);

    bool Running() const { return m_Run != nullptr; }
    void OpenExamSet();
    void NextPatient();
    // Tells which files were written; false, with the exam set going on, when one could not be.
    bool HandIn();

private:
    // Asks the trainee's name, the last one given proposed; empty when cancelled.
    QString AskTrainee(const QString& Title);
    // Before patients are left untested, whether the trainee means to hand in now.
    bool HandInEarlyConfirmed() const;
    void BeginPatient();
    void ShowProgress();
    void CountDown();
    void Finish();

    QMainWindow& m_Window;
    QtConsoleServices& m_Services;
    SessionController& m_Sessions;
    std::unique_ptr<ExamSetRun> m_Run;
    QAction* m_Open;
    QAction* m_Next;
    QLabel* m_Progress = nullptr;
    QTimer m_Countdown;
};

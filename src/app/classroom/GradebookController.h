#pragma once

#include <QObject>

class AudiometerMainForm;
class QMainWindow;
class QtConsoleServices;
class SessionController;
struct ConsoleView;

// File -> Open hand-ins...: the tutor chooses a folder of hand-ins and a gradebook window grades
// them against the patients of the console's database; its reviews are the console's reviews.
class GradebookController final : public QObject {
    Q_OBJECT
public:
    GradebookController(QMainWindow& Window, const ConsoleView& View, QtConsoleServices& Services,
                        const AudiometerMainForm& Console, SessionController& Sessions);

    void OpenHandIns();

private:
    QMainWindow& m_Window;
    QtConsoleServices& m_Services;
    const AudiometerMainForm& m_Console;
    SessionController& m_Sessions;
};

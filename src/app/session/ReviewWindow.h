#pragma once

#include "audiogram/AudiogramCheck.h"
#include "session/SessionRecord.h"
#include "session/Staircase.h"

#include <QWidget>

#include <optional>

class AudiogramChart;
class CheckOverlay;
class LogTable;
class Patient;
class QCheckBox;
class QComboBox;
class QLabel;
class StaircasePlot;

// A tutor's view of a session: the audiogram and its check beside the staircase of the point
// picked on it (or chosen from the list), and the whole log with what the patient model knew.
class ReviewWindow final : public QWidget {
    Q_OBJECT
public:
    // Tested is the database's patient the session was made with, if it was found there; the
    // check runs against it, with its expected values only when ShowValues. Otherwise Missing
    // says why there is no check.
    ReviewWindow(SessionRecord Session, const std::optional<Patient>& Tested, bool ShowValues,
                 const QString& Missing, QWidget* Parent = nullptr);

    const SessionRecord& Session() const { return m_Session; }
    const std::vector<Staircase>& Staircases() const { return m_Staircases; }
    const std::optional<AudiogramCheck::Result>& Check() const { return m_Check; }
    const StaircasePlot& Plot() const { return *m_Plot; }

    // Shows the staircase that found the point at Place, as a click on the audiogram does.
    void SelectPlace(const PointPlace& Place);

    // The coach's report on the session, in a window of its own.
    void ShowProcedureReport();

    // The log table: the presentations of the staircase shown, or all of them.
    const LogTable& Log() const { return *m_Log; }

private:
    void ShowStaircase(int Index);
    void ShowLog();
    // The check's summary, after what it says of the point at Selected.
    void ShowCheck(const std::optional<PointPlace>& Selected);
    void PlaceOver(QWidget* Parent);

    SessionRecord m_Session;
    std::vector<Staircase> m_Staircases;
    std::optional<AudiogramCheck::Result> m_Check;
    AudiogramChart* m_Chart;
    CheckOverlay* m_Overlay;
    QLabel* m_CheckText;
    QString m_Missing;
    bool m_ValuesShown;
    QComboBox* m_Choice;
    StaircasePlot* m_Plot;
    LogTable* m_Log;
    QCheckBox* m_WholeLog;
};

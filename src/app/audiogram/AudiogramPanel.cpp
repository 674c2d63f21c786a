/*
 * Keeps the trainee's audiogram and shows it as a chart with a check overlay, a masking table,
 * command buttons and a summary label. Every command that changes the points runs Changed, which
 * drops the last check and any selection whose point is gone, then redraws. Each command also
 * emits audiogramChanged with its action and point. Redraw is the only place that pushes the state
 * into the child widgets and into the actions' enabled flags. Observe gives each console event to
 * the recorder first, and only then handles a patient change.
 */
#include "app/audiogram/AudiogramPanel.h"

#include "app/charts/AudiogramChart.h"
#include "app/charts/CheckMarkStyle.h"
#include "app/charts/CheckOverlay.h"
#include "app/charts/MaskingTable.h"
#include "app/charts/TraineeMarks.h"
#include "audiogram/AudiogramNames.h"
#include "audiogram/CheckWords.h"
#include "audiogram/UnlockedPatients.h"
#include "console/AudiometerMainForm.h"
#include "base/EventBoundary.h"
#include "base/UserInterface.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The patient's name without surrounding white space, for the report's heading.
QString Trimmed(const std::string& Name) {
    return QString::fromStdString(Name).trimmed();
}

} // namespace

// m_Overlay is built over *m_Chart, so m_Chart must be initialised first; the header declares
// m_Chart before m_Overlay, which makes that order hold.
AudiogramPanel::AudiogramPanel(AudiometerMainForm& Console, const UnlockedPatients& Unlocked,
                               QWidget* Parent)
    : QWidget(Parent), m_Console(Console), m_Unlocked(Unlocked), m_Chart(new AudiogramChart(this)),
      m_Overlay(new CheckOverlay(*m_Chart)), m_MaskingTable(new MaskingTable(this)),
      m_Summary(new QLabel(this)) {
    setObjectName("AudiogramPanel");
    m_Summary->setObjectName("AudiogramSummary");
    m_Summary->setWordWrap(true);
    m_Summary->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // One row under the table, in the order of work: store, correct, check.
    auto* buttons = new QHBoxLayout;
    AddCommand(*buttons, "cmdAudiogramStore", "Store", "Store channel 1's level as the threshold",
               QKeySequence(Qt::CTRL | Qt::Key_T), &AudiogramPanel::StoreThreshold);
    AddCommand(*buttons, "cmdAudiogramNoResponse", "No response",
               "Store channel 1's level as a level without response",
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), &AudiogramPanel::StoreNoResponse);
    // Only these four actions are kept, because Redraw switches them on and off; the two Store
    // actions stay enabled.
    m_Delete = AddCommand(*buttons, "cmdAudiogramDelete", "Delete", "Delete the selected point",
                          QKeySequence::Delete, &AudiogramPanel::DeleteSelected);
    m_Undo =
        AddCommand(*buttons, "cmdAudiogramUndo", "Undo", "Undo the last change of the audiogram",
                   QKeySequence(Qt::CTRL | Qt::Key_Z), &AudiogramPanel::Undo);
    m_Redo = AddCommand(*buttons, "cmdAudiogramRedo", "Redo", "Redo the change undone last",
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &AudiogramPanel::Redo);
    m_CheckCommand = AddCommand(*buttons, "cmdAudiogramCheck", "Check",
                                "Check the audiogram against the patient",
                                QKeySequence(Qt::CTRL | Qt::Key_K), &AudiogramPanel::Check);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Chart, 1);
    layout->addWidget(m_MaskingTable);
    layout->addLayout(buttons);
    layout->addWidget(m_Summary);
    // A click on the overlay goes through Select, which keeps a place only if a point lies there.
    connect(m_Overlay, &CheckOverlay::clicked, this,
            [this](std::optional<PointPlace> Place) { Select(Place); });
    // Sets the actions' first enabled states and the summary's hint. Without it, Delete, Undo and
    // Redo would start enabled with nothing to act on.
    Redraw();
}

QAction* AudiogramPanel::AddCommand(QHBoxLayout& Buttons, const QString& Name,
                                    const QString& Caption, const QString& Help,
                                    const QKeySequence& Shortcut,
                                    void (AudiogramPanel::*Command)()) {
    auto* button = new QPushButton(Caption, this);
    button->setObjectName(Name);
    // The tooltip ends with the shortcut in the platform's own spelling, such as "Store channel
    // 1's level as the threshold (Ctrl+T)".
    button->setToolTip(QString("%1 (%2)").arg(Help, Shortcut.toString(QKeySequence::NativeText)));
    button->setFocusPolicy(Qt::NoFocus); // the keyboard stays with the console
    Buttons.addWidget(button);
    // The shortcut works anywhere in the window that holds the panel.
    auto* action = new QAction(Caption, this);
    action->setShortcut(Shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, Command);
    // The button triggers the action, so a click and the shortcut run Command the same way and the
    // action's enabled state guards both.
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    // Keeps the button's enabled state in step with the action, so Redraw only needs to set the
    // action.
    connect(action, &QAction::enabledChanged, button, &QPushButton::setEnabled);
    return action;
}

void AudiogramPanel::Observe(const ConsoleEvent& Event) {
    // The recorder sees every event, including the patient change, before the question is asked.
    m_Recorder.Observe(Event);
    if (const auto* patient = std::get_if<ConsoleEvents::PatientChanged>(&Event.What)) {
        AskToKeepPoints(*patient);
    }
}

void AudiogramPanel::AskToKeepPoints(const ConsoleEvents::PatientChanged& Patient) {
    m_Check.reset(); // it judged the patient before
    if (!m_Audiogram.Empty()) {
        // No, the safe answer of Esc and Enter, keeps the points.
        const std::string question =
            "The audiogram holds " + std::to_string(m_Audiogram.Points().size()) +
            " points found on the patient before. Clear it for \"" + Patient.Name +
            "\"?\n\nYes clears the audiogram (Undo brings the points back); No keeps the points.";
        // On Yes, Changed does the redraw and the function returns early. On No, the points stay
        // and only the dropped check needs a redraw.
        if (Ui::AskUser(question, Ui::StyleQuestionYesNo | Ui::DefaultButton2,
                               Ui::ApplicationTitle) == Ui::ButtonYes) {
            m_Audiogram.Clear();
            emit audiogramChanged({LogEntries::AudiogramAction::Clear, std::nullopt});
            Changed();
            return;
        }
    }
    Redraw();
}

AudiogramReport AudiogramPanel::Report() const {
    // The date is the moment of the call, not when the points were stored. The empty ProcedurePage
    // gives the report no second page.
    return {Trimmed(m_Console.CurrentPatient().GetPatientName()), QDateTime::currentDateTime(),
            m_Audiogram, m_Check, QString()};
}

void AudiogramPanel::StoreThreshold() {
    Store(true);
}

void AudiogramPanel::StoreNoResponse() {
    Store(false);
}

void AudiogramPanel::Store(bool Responded) {
    // The recorder turns the console's current state into a point; Responded false marks it as a
    // level without response.
    const AudiogramPoint point = m_Recorder.Point(m_Console.Snapshot(), Responded);
    m_Audiogram.Store(point);
    // Selects the new point so that Delete acts on it straight away.
    m_Selected = PlaceOf(point);
    Changed();
    emit audiogramChanged(
        {Responded ? LogEntries::AudiogramAction::Store : LogEntries::AudiogramAction::NoResponse,
         point});
}

void AudiogramPanel::DeleteSelected() {
    if (!m_Selected) {
        return;
    }
    const AudiogramPoint* selected = m_Audiogram.Find(*m_Selected);
    // The point is copied before Delete, because after deletion the pointer from Find may no
    // longer refer to it. If no point is found, the log entry carries nullopt.
    const std::optional<AudiogramPoint> deleted =
        selected ? std::optional<AudiogramPoint>(*selected) : std::nullopt;
    if (m_Audiogram.Delete(*m_Selected)) {
        m_Selected.reset();
        Changed();
        emit audiogramChanged({LogEntries::AudiogramAction::Delete, deleted});
    }
}

void AudiogramPanel::Undo() {
    // Nothing is emitted when there was nothing to undo, so the log gets no empty entries.
    if (m_Audiogram.Undo()) {
        Changed();
        emit audiogramChanged({LogEntries::AudiogramAction::Undo, std::nullopt});
    }
}

void AudiogramPanel::Redo() {
    if (m_Audiogram.Redo()) {
        Changed();
        emit audiogramChanged({LogEntries::AudiogramAction::Redo, std::nullopt});
    }
}

void AudiogramPanel::SetCheckAllowed(bool Allowed) {
    m_CheckCommand->setEnabled(Allowed);
    // Taking the permission away also hides a check already shown; granting it changes nothing on
    // screen.
    if (!Allowed) {
        m_Check.reset();
        Redraw();
    }
}

void AudiogramPanel::Replace(const TraineeAudiogram& Points) {
    // Rebuilding from the points alone leaves no undo or redo history. The fresh recorder forgets
    // the earlier console events. Changed redraws without emitting audiogramChanged.
    m_Audiogram = TraineeAudiogram(Points.Points());
    m_Recorder = AudiogramRecorder();
    m_Selected.reset();
    Changed();
}

void AudiogramPanel::Check() {
    // Guards direct calls; a disabled action already blocks the button and the shortcut.
    if (!m_CheckCommand->isEnabled()) {
        return;
    }
    const Patient& patient = m_Console.CurrentPatient();
    // A patient whose levels overflow is reported, as a console event's fault is, and the check
    // stays as it was.
    EventBoundary::Run(m_Check, [&] {
        m_Check = AudiogramCheck::Check(m_Audiogram, patient, m_Unlocked.ValuesMayShow(patient));
    });
    Redraw();
    // Emitted whether or not m_Check was replaced.
    emit checked();
}

void AudiogramPanel::Select(std::optional<PointPlace> Place) {
    m_Selected = Place && m_Audiogram.Find(*Place) ? Place : std::nullopt;
    Redraw();
}

void AudiogramPanel::Changed() {
    m_Check.reset();
    // After a delete, undo or clear, the selected place may hold no point. Dropping it keeps
    // SelectedText from dereferencing a missing point.
    if (m_Selected && !m_Audiogram.Find(*m_Selected)) {
        m_Selected.reset();
    }
    Redraw();
}

QString AudiogramPanel::SelectedText() const {
    // Relies on a point existing at m_Selected. Redraw calls this only with a selection, and
    // Changed and Select keep only places that hold a point.
    const AudiogramPoint& point = *m_Audiogram.Find(*m_Selected);
    QString text = QString::fromStdString(CheckWords::Describe(point));
    if (!m_Check) {
        return text;
    }
    // Each mark at the selected place appends its explanation, so a place with two marks gets two
    // ": …" parts.
    for (const AudiogramCheck::PointMark& mark : m_Check->Points) {
        if (PlaceOf(mark.Point) == *m_Selected) {
            text += ": " + QString::fromStdString(CheckWords::Explain(mark));
        }
    }
    return text;
}

void AudiogramPanel::Redraw() {
    m_Chart->SetMarks(TraineeMarks(m_Audiogram));
    m_Overlay->Show(m_Audiogram, m_Selected, m_Check);
    m_MaskingTable->Show(m_Audiogram);
    m_Delete->setEnabled(m_Selected.has_value());
    m_Undo->setEnabled(m_Audiogram.CanUndo());
    m_Redo->setEnabled(m_Audiogram.CanRedo());

    // The lines are joined by newlines. For example, a selection plus a check on a protected
    // patient gives three lines, and a non-empty audiogram with no selection and no check gives an
    // empty label.
    QStringList summary;
    if (m_Selected) {
        summary << "Selected: " + SelectedText();
    }
    if (m_Check) {
        summary << CheckMarkStyle::Summary(*m_Check);
        if (!m_Check->ValuesShown) {
            summary << "The patient is protected: only the marks are shown.";
        }
    } else if (m_Audiogram.Empty()) {
        summary << "Find a threshold on channel 1, then Store it.";
    }
    m_Summary->setText(summary.join('\n'));
}

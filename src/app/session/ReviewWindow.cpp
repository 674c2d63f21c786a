/*
 * Builds a top-level window for reviewing one session. The trainee's audiogram, its check overlay
 * and the check text sit on the left, a staircase chooser and its plot on the right, and a log
 * table below them in a vertical splitter. Staircases are derived once from the session log and
 * audiogram, and the check runs only when a tested patient is given. Choosing a staircase, from
 * the combo box or by clicking a point on the overlay, redraws the plot and narrows the log to
 * that staircase unless Whole log is ticked. The window deletes itself on close and first appears
 * centred over its parent's window.
 */
#include "app/session/ReviewWindow.h"

#include "app/charts/AudiogramChart.h"
#include "app/charts/CheckMarkStyle.h"
#include "app/charts/CheckOverlay.h"
#include "app/charts/StaircasePlot.h"
#include "app/charts/TraineeMarks.h"
#include "app/coach/ProcedureReportDialog.h"
#include "app/coach/ProcedureReportPage.h"
#include "app/session/LogTable.h"
#include "audiogram/CheckWords.h"
#include "patient/Patient.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Builds the rich-text heading; the trainee, patient name and program version are HTML-escaped
// because the label renders markup such as the bold tags and &mdash;.
QString Heading(const SessionRecord& Session) {
    const bool exam = Session.Mode == SessionMode::Exam;
    QString mode =
        exam ? QString("Exam %1").arg(QString::fromStdString(Session.ExamCode.value_or("")))
             : QString("Practice");
    // Every exam names its trainee, "unnamed" for one handed in before names were asked for.
    if (exam || !Session.Trainee.empty()) {
        mode += " &mdash; " + QString::fromStdString(TraineeOf(Session)).toHtmlEscaped();
    }
    return QString("<b>%1</b> &mdash; %2, check number %3 &mdash; Orvik %4, random seed %5")
        .arg(mode, QString::fromStdString(Session.PatientName).toHtmlEscaped())
        .arg(Session.CheckNumber)
        .arg(QString::fromStdString(Session.ProgramVersion).toHtmlEscaped())
        .arg(Session.Seed);
}

} // namespace

ReviewWindow::ReviewWindow(SessionRecord Session, const std::optional<Patient>& Tested,
                           bool ShowValues, const QString& Missing, QWidget* Parent)
    : QWidget(Parent, Qt::Window), m_Session(std::move(Session)),
      m_Staircases(Staircases::FromLog(m_Session.Log, m_Session.Audiogram)),
      m_Chart(new AudiogramChart(this)), m_Overlay(new CheckOverlay(*m_Chart)),
      m_CheckText(new QLabel(this)), m_Missing(Missing), m_ValuesShown(ShowValues),
      m_Choice(new QComboBox(this)), m_Plot(new StaircasePlot(this)),
      m_Log(new LogTable(LogTable::Audience::Review, this)),
      m_WholeLog(new QCheckBox("Whole log", this)) {
    setObjectName("ReviewWindow");
    setWindowTitle(QString("Review: %1").arg(QString::fromStdString(m_Session.PatientName)));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* heading = new QLabel(Heading(m_Session), this);
    heading->setObjectName("ReviewHeading");
    m_CheckText->setObjectName("ReviewCheck");
    m_CheckText->setWordWrap(true);
    m_CheckText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Without a tested patient m_Check stays empty, and ShowCheck shows the Missing text in place
    // of a summary.
    if (Tested) {
        m_Check = AudiogramCheck::Check(m_Session.Audiogram, *Tested, ShowValues);
    }
    // Nothing is selected yet, so the text holds only the summary and the overlay marks no point.
    ShowCheck(std::nullopt);
    m_Chart->SetMarks(TraineeMarks(m_Session.Audiogram));
    m_Overlay->Show(m_Session.Audiogram, std::nullopt, m_Check);

    m_Choice->setObjectName("StaircaseChoice");
    for (const Staircase& staircase : m_Staircases) {
        m_Choice->addItem(QString("%1 (%2 presentations)")
                              .arg(StaircaseTitle(staircase))
                              .arg(staircase.Steps.size()));
    }
    m_Log->setObjectName("ReviewLog");
    m_WholeLog->setObjectName("ReviewWholeLog");
    // Ticking or unticking switches between the whole log and the entries of the chosen staircase.
    connect(m_WholeLog, &QCheckBox::toggled, this, [this] { ShowLog(); });
    // Esc closes the review, as it would a dialog.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    // The coach's findings, kept silent during an exam, are for the tutor here.
    auto* procedure = new QPushButton("Procedure report", this);
    procedure->setObjectName("cmdReviewProcedureReport");
    connect(procedure, &QPushButton::clicked, this, &ReviewWindow::ShowProcedureReport);

    auto* left = new QVBoxLayout;
    left->addWidget(m_Chart, 1);
    left->addWidget(m_CheckText);
    left->addWidget(procedure, 0, Qt::AlignLeft);
    auto* right = new QVBoxLayout;
    right->addWidget(m_Choice);
    right->addWidget(m_Plot, 1);
    auto* top = new QWidget(this);
    auto* columns = new QHBoxLayout(top);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* logArea = new QWidget(this);
    auto* logLayout = new QVBoxLayout(logArea);
    logLayout->setContentsMargins(0, 0, 0, 0);
    logLayout->addWidget(m_Log, 1);
    logLayout->addWidget(m_WholeLog, 0, Qt::AlignLeft);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(top);
    splitter->addWidget(logArea);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(splitter, 1);

    // Connected only after the combo box is filled, so adding items does not run ShowStaircase
    // early; the explicit call below shows the first staircase instead.
    connect(m_Choice, &QComboBox::currentIndexChanged, this, &ReviewWindow::ShowStaircase);
    // A click that hits no point gives no place and changes nothing.
    connect(m_Overlay, &CheckOverlay::clicked, this, [this](std::optional<PointPlace> Place) {
        if (Place) {
            SelectPlace(*Place);
        }
    });
    ShowStaircase(m_Choice->currentIndex());
    // Runs after the layout is built, so sizeHint reflects the window's content.
    PlaceOver(Parent);
}

void ReviewWindow::PlaceOver(QWidget* Parent) {
    // As large as the window it reviews from, within the screen, and over its middle.
    if (Parent == nullptr || Parent->screen() == nullptr) {
        return;
    }
    const QWidget* over = Parent->window();
    const QRect available = over->screen()->availableGeometry();
    // The size is at least the hint, grown to the size of the reviewed window, but at most 90% of
    // the screen's available area. For example, a 1600×1000 parent on a screen with 1040 pixels of
    // available height gives 1600×936.
    resize(sizeHint().expandedTo(over->size()).boundedTo(available.size() * 0.9));
    QRect placed(QPoint(), size());
    placed.moveCenter(over->frameGeometry().center());
    // The centred rectangle is pushed back inside the available area; std::max keeps the clamp
    // range valid when the window is wider or taller than that area, pinning it to the left or top
    // edge.
    placed.moveLeft(std::clamp(placed.left(), available.left(),
                               std::max(available.left(), available.right() - placed.width())));
    placed.moveTop(std::clamp(placed.top(), available.top(),
                              std::max(available.top(), available.bottom() - placed.height())));
    move(placed.topLeft());
}

void ReviewWindow::ShowLog() {
    const int chosen = m_Choice->currentIndex();
    // With Whole log ticked, or with no staircase chosen (index -1 after a click on a point that
    // no staircase found), the table shows every presentation.
    if (m_WholeLog->isChecked() || chosen < 0 || chosen >= static_cast<int>(m_Staircases.size())) {
        m_Log->Show(m_Session.Log);
        return;
    }
    std::vector<std::size_t> entries;
    // Each step names the log entry it came from, so the table shows just those presentations.
    for (const StaircaseStep& step : m_Staircases[static_cast<std::size_t>(chosen)].Steps) {
        entries.push_back(step.Entry);
    }
    m_Log->ShowOnly(m_Session.Log, entries);
}

void ReviewWindow::ShowCheck(const std::optional<PointPlace>& Selected) {
    if (!m_Check) {
        m_CheckText->setText(m_Missing);
        return;
    }
    QString text;
    // Only a point at the Selected place adds its explanation ahead of the summary; if several
    // share the place, the last one wins.
    for (const AudiogramCheck::PointMark& mark : m_Check->Points) {
        if (Selected && PlaceOf(mark.Point) == *Selected) {
            text = QString::fromStdString("Selected: " + CheckWords::Describe(mark.Point) + ": " +
                                          CheckWords::Explain(mark)) +
                   "\n";
        }
    }
    text += CheckMarkStyle::Summary(*m_Check);
    // Without expected values, the text says why only the marks appear.
    if (!m_ValuesShown) {
        text += "\nThe patient is protected: only the marks are shown.";
    }
    m_CheckText->setText(text);
}

void ReviewWindow::SelectPlace(const PointPlace& Place) {
    m_Overlay->Show(m_Session.Audiogram, Place, m_Check);
    ShowCheck(Place);
    const std::optional<Staircase> found = Staircases::ForPlace(m_Staircases, Place);
    if (!found) {
        // Clearing the index first matters: the change runs ShowStaircase, which shows the whole
        // log and blanks the plot. The next line then draws an empty earphone staircase at the
        // place's ear and frequency.
        m_Choice->setCurrentIndex(-1);
        m_Plot->Show(Staircase{Place.Ear, Expected::Transducer::Earphone, Place.Frequency, {}, {}});
        return;
    }
    // ForPlace returns a copy, so its position is found by equality in m_Staircases. Setting the
    // index runs ShowStaircase through the signal.
    const auto at = std::find(m_Staircases.begin(), m_Staircases.end(), *found);
    m_Choice->setCurrentIndex(static_cast<int>(at - m_Staircases.begin()));
}

void ReviewWindow::ShowStaircase(int Index) {
    ShowLog(); // the log of the staircase shown, unless the whole log is asked for
    if (Index < 0 || Index >= static_cast<int>(m_Staircases.size())) {
        m_Plot->Show(std::nullopt);
        return;
    }
    m_Plot->Show(m_Staircases[static_cast<std::size_t>(Index)]);
}

void ReviewWindow::ShowProcedureReport() {
    // Parented to this window and deleted on close, so each press opens a new report window.
    auto* dialog = new ProcedureReportDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The report is rebuilt on every press from the session log, the audiogram, the check and the
    // Stenger tests.
    const ProcedureReport report =
        ProcedureReports::Make(m_Session.Log, m_Session.Audiogram, m_Check, m_Session.StengerTests);
    dialog->ShowHtml(ProcedureReportPage::Html(report, m_Session.Log,
                                               QString::fromStdString(m_Session.PatientName)));
    dialog->show();
}

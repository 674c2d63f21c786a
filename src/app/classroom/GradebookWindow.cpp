/*
 * Grades a hand-in folder through Gradebook and shows it three ways: graded rows through
 * GradeTableModel behind a sorting, filtering proxy, ungraded files with their reason in a second
 * table, and a class summary as HTML. Refresh regrades and redraws only when something changed; it
 * runs from the Refresh button, from the poll timer, and once a burst of directory notices has
 * been quiet for the settle interval. Show and Refresh both add any new subfolders to the watcher.
 * A double click reopens the file and hands it to the review callback; Export writes the whole row
 * list as CSV.
 */
#include "app/classroom/GradebookWindow.h"

#include "app/classroom/GradeTableModel.h"
#include "app/shell/LastFolder.h"
#include "app/shell/QtConsoleServices.h"
#include "base/UserInterface.h"
#include "classroom/ClassSummary.h"
#include "classroom/GradeCsv.h"
#include "database/AtomicFile.h"
#include "session/DatabasePatients.h"
#include "session/SessionFile.h"

#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace fs = std::filesystem;

namespace {

// After the last notice of a burst, the files are likely whole.
constexpr int SettleMilliseconds = 500;
// Network folders tell nothing of new files; a slow look now and then finds them.
constexpr int PollMilliseconds = 15'000;
// How many of a rule's worst cases the summary names.
constexpr std::size_t WorstNamed = 3;

// Matches the filter text against the trainee, the patient and the exam code.
class HandInFilter final : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    // A row passes when any of the three columns contains the filter text; the filter comes from
    // setFilterFixedString, so it is matched literally, and case-insensitively as set in the
    // constructor. An empty filter passes every row.
    bool filterAcceptsRow(int Row, const QModelIndex& Parent) const override {
        for (int column :
             {GradeTableModel::Trainee, GradeTableModel::Patient, GradeTableModel::Code}) {
            // Uses the display text, so matching sees exactly what the table shows.
            const QString text = sourceModel()->index(Row, column, Parent).data().toString();
            if (text.contains(filterRegularExpression())) {
                return true;
            }
        }
        return false;
    }
};

// Trainee and patient names go into the summary's HTML; escaping shows a name with "<" or "&" as
// text instead of markup.
QString Escaped(const std::string& Text) {
    return QString::fromStdString(Text).toHtmlEscaped();
}

} // namespace

GradebookWindow::GradebookWindow(fs::path Folder, const std::string& DatabasePath,
                                 QtConsoleServices& Services, Review OpenReview, QWidget* Parent)
    : QWidget(Parent, Qt::Window), m_Folder(std::move(Folder)), m_Book(DatabasePath),
      m_Services(Services), m_Review(std::move(OpenReview)), m_Model(new GradeTableModel(this)),
      m_Sorted(new HandInFilter(this)), m_Filter(new QLineEdit(this)),
      m_Table(new QTableView(this)), m_Unreadable(new QTableWidget(0, 2, this)),
      m_Summary(new QTextBrowser(this)), m_Watcher(new QFileSystemWatcher(this)) {
    setObjectName("GradebookWindow");
    setWindowTitle(QString("Gradebook: %1").arg(QString::fromStdString(m_Folder.string())));
    setAttribute(Qt::WA_DeleteOnClose);

    m_Sorted->setSourceModel(m_Model);
    // Sorting by SortRole orders marks, counts and dates by value instead of by their text.
    m_Sorted->setSortRole(GradeTableModel::SortRole);
    m_Sorted->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_Filter->setObjectName("GradebookFilter");
    m_Filter->setPlaceholderText("Filter by trainee, patient or code");
    m_Filter->setClearButtonEnabled(true);
    // Every keystroke refilters at once.
    connect(m_Filter, &QLineEdit::textChanged, m_Sorted,
            &QSortFilterProxyModel::setFilterFixedString);
    m_Table->setObjectName("GradebookTable");
    m_Table->setModel(m_Sorted);
    m_Table->setSortingEnabled(true);
    m_Table->sortByColumn(GradeTableModel::Trainee, Qt::AscendingOrder);
    m_Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_Table->verticalHeader()->hide();
    // The clicked index belongs to the proxy; ReviewRow maps it back to the model.
    connect(m_Table, &QTableView::doubleClicked, this, &GradebookWindow::ReviewRow);

    m_Unreadable->setObjectName("GradebookUnreadable");
    m_Unreadable->setHorizontalHeaderLabels({"File not graded", "Why"});
    m_Unreadable->horizontalHeader()->setStretchLastSection(true);
    m_Unreadable->verticalHeader()->hide();
    m_Unreadable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_Summary->setObjectName("GradebookSummary");

    auto* exportCsv = new QPushButton("Export &CSV…", this);
    exportCsv->setObjectName("cmdGradebookExportCsv");
    connect(exportCsv, &QPushButton::clicked, this, &GradebookWindow::ExportCsv);
    auto* refresh = new QPushButton("&Refresh", this);
    refresh->setObjectName("cmdGradebookRefresh");
    connect(refresh, &QPushButton::clicked, this, &GradebookWindow::Refresh);

    auto* commands = new QHBoxLayout;
    commands->addWidget(m_Filter, 1);
    commands->addWidget(refresh);
    commands->addWidget(exportCsv);
    auto* below = new QSplitter(Qt::Horizontal, this);
    below->addWidget(m_Unreadable);
    below->addWidget(m_Summary);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(m_Table);
    splitter->addWidget(below);
    // The table gets three quarters of the extra height, the lower panes one quarter.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(commands);
    layout->addWidget(splitter, 1);

    m_Settle.setSingleShot(true);
    m_Settle.setInterval(SettleMilliseconds);
    connect(&m_Settle, &QTimer::timeout, this, &GradebookWindow::Refresh);
    // Each notice restarts the single-shot timer, so notices less than 500 ms apart end in one
    // Refresh 500 ms after the last of them.
    connect(m_Watcher, &QFileSystemWatcher::directoryChanged, &m_Settle,
            qOverload<>(&QTimer::start));
    m_Poll.setObjectName("GradebookPoll");
    m_Poll.setInterval(PollMilliseconds);
    connect(&m_Poll, &QTimer::timeout, this, &GradebookWindow::Refresh);
    // The poll runs whether or not the watcher reports anything.
    m_Poll.start();

    // Grades the whole folder once before the first Show.
    m_Book.Grade(m_Folder);
    Show();
    // Room for the table and the summary, but never beyond the screen (a laptop at 150 %).
    resize(QSize(1100, 700).boundedTo(screen()->availableGeometry().size() * 0.9));
}

void GradebookWindow::Refresh() {
    const std::size_t before = m_Book.Rows().size();
    // Redraws only when Grade returns a positive count or the number of rows changed; otherwise
    // the model is not reset and the table's selection and scroll position stay.
    if (m_Book.Grade(m_Folder) > 0 || m_Book.Rows().size() != before) {
        Show();
    }
    // Runs even without a redraw, so a new, still empty subfolder starts being watched.
    WatchFolders();
}

void GradebookWindow::Show() {
    m_Model->Show(m_Book.Rows(), m_Folder);
    // Column widths follow the new contents after each reset.
    m_Table->resizeColumnsToContents();
    ShowUnreadable();
    ShowSummary();
    WatchFolders();
}

void GradebookWindow::ShowUnreadable() {
    // Rebuilt from scratch from every row that is not graded.
    m_Unreadable->setRowCount(0);
    for (const GradeRow& row : m_Book.Rows()) {
        if (row.Graded()) {
            continue;
        }
        const int at = m_Unreadable->rowCount();
        m_Unreadable->insertRow(at);
        m_Unreadable->setItem(at, 0,
                              new QTableWidgetItem(QString::fromStdString(
                                  row.Path.lexically_relative(m_Folder).generic_string())));
        m_Unreadable->setItem(at, 1, new QTableWidgetItem(QString::fromStdString(row.Unreadable)));
    }
    m_Unreadable->resizeColumnToContents(0);
}

void GradebookWindow::ShowSummary() {
    const ClassSummary summary = SummaryOf(m_Book.Rows());
    QString html = "<b>Rules broken</b><table>";
    bool any = false;
    for (const RuleSummary& rule : summary.Rules) {
        // Rules no trainee broke are left out; when every rule is left out, a single "none" row
        // stands in.
        if (rule.Trainees == 0) {
            continue;
        }
        any = true;
        QString worst;
        // Names at most three of the rule's worst cases, as listed, e.g. "A (4), B (2), C (1)".
        for (std::size_t i = 0; i < std::min(rule.Worst.size(), WorstNamed); ++i) {
            worst += QString(i == 0 ? "" : ", ") + Escaped(rule.Worst[i].Trainee) +
                     QString(" (%1)").arg(rule.Worst[i].Broken);
        }
        html += QString("<tr><td>%1</td><td align=right>%2</td><td>%3</td></tr>")
                    .arg(Escaped(std::string(RuleName(rule.Checked))))
                    .arg(rule.Trainees)
                    .arg(worst);
    }
    html += any ? "</table>" : "<tr><td>none</td></tr></table>";
    html += "<p><b>Patients</b><table><tr><th align=left>Patient</th><th>Hand-ins</th>"
            "<th>Mean accuracy</th></tr>";
    for (const PatientSummary& patient : summary.Patients) {
        html += QString("<tr><td>%1</td><td align=right>%2</td><td align=right>%3</td></tr>")
                    .arg(Escaped(patient.Patient))
                    .arg(patient.HandIns)
                    .arg(patient.MeanAccuracy ? QString("%1%").arg(*patient.MeanAccuracy, 0, 'f', 1)
                                              : QString("-"));
    }
    m_Summary->setHtml(html + "</table>");
}

void GradebookWindow::WatchFolders() {
    // The top folder and each subfolder below it; an error stops the walk quietly, keeping the
    // folders found so far.
    QStringList folders{QString::fromStdString(m_Folder.string())};
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(m_Folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_directory(error)) {
            folders << QString::fromStdString(it->path().string());
        }
    }
    const QStringList watched = m_Watcher->directories();
    // Only folders not yet watched are added, so each folder is added once.
    folders.removeIf([&](const QString& Folder) { return watched.contains(Folder); });
    if (!folders.isEmpty()) {
        m_Watcher->addPaths(folders);
    }
}

void GradebookWindow::ReviewRow(const QModelIndex& Index) {
    // Sorting and filtering change row order, so the proxy index is mapped to the model's row
    // first.
    const GradeRow& row = m_Model->Row(m_Sorted->mapToSource(Index).row());
    try {
        // The file is read again at click time; a failure to open it, or in the lookup below, is
        // shown in a message box.
        SessionRecord session = SessionFile::Open(row.Path);
        // The patient found as the gradebook found it, in the gradebook's database.
        std::optional<Patient> tested = DatabasePatients::Find(
            m_Book.DatabasePath().string(), session.PatientName, session.CheckNumber);
        m_Review(std::move(session), std::move(tested));
    } catch (const std::exception& error) {
        Ui::AskUser(error.what(), Ui::StyleExclamationOk, Ui::ApplicationTitle);
    }
}

void GradebookWindow::ExportCsv() {
    std::string fileName = "gradebook.csv";
    std::string directory = LastFolder::Get();
    // A nonzero result means nothing was chosen; fileName and directory are updated in place.
    if (m_Services.ShowSaveDialog(fileName, directory, "csv") != 0) {
        return;
    }
    LastFolder::Remember(directory);
    try {
        // Writes the full row list, not the filtered table.
        AtomicFile::Write(fs::path(directory) / fileName, GradeCsv::Text(m_Book.Rows()));
    } catch (const std::exception& error) {
        Ui::AskUser(error.what(), Ui::StyleExclamationOk, Ui::ApplicationTitle);
    }
}

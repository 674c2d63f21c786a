#pragma once

#include "classroom/Gradebook.h"
#include "patient/Patient.h"
#include "session/SessionRecord.h"

#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>

class GradeTableModel;
class QFileSystemWatcher;
class QLineEdit;
class QModelIndex;
class QSortFilterProxyModel;
class QTableView;
class QTableWidget;
class QTextBrowser;
class QtConsoleServices;

// The tutor's gradebook of a hand-in folder: the graded hand-ins in a table sortable by every
// column and filtered by trainee, patient or code, the files not graded with the reason, and the
// class summary per rule and per patient. A double click opens the review of a hand-in; the
// table follows the folder as hand-ins arrive, from the file system's notices and, for network
// folders that send none, a slow poll.
class GradebookWindow final : public QWidget {
    Q_OBJECT
public:
    using Review = std::function<void(SessionRecord Session, std::optional<Patient> Tested)>;

    GradebookWindow(std::filesystem::path Folder, const std::string& DatabasePath,
                    QtConsoleServices& Services, Review OpenReview, QWidget* Parent);

    // Grades the folder again, reading only new and changed files.
    void Refresh();
    const Gradebook& Book() const { return m_Book; }

private:
    void Show();
    void ShowUnreadable();
    void ShowSummary();
    void WatchFolders();
    void ReviewRow(const QModelIndex& Index);
    void ExportCsv();

    std::filesystem::path m_Folder;
    Gradebook m_Book;
    QtConsoleServices& m_Services;
    Review m_Review;
    GradeTableModel* m_Model;
    QSortFilterProxyModel* m_Sorted;
    QLineEdit* m_Filter;
    QTableView* m_Table;
    QTableWidget* m_Unreadable;
    QTextBrowser* m_Summary;
    QFileSystemWatcher* m_Watcher;
    QTimer m_Settle; // a burst of notices while files are written is one refresh
    QTimer m_Poll;
};

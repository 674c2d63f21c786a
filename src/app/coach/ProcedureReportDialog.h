#pragma once

#include <QDialog>

class QTextBrowser;

// View -> Procedure report: the running session's report in a window of its own, kept up to
// date while it is open.
class ProcedureReportDialog final : public QDialog {
    Q_OBJECT
public:
    explicit ProcedureReportDialog(QWidget* Parent);

    void ShowHtml(const QString& Html);
    const QTextBrowser& Text() const { return *m_Text; }

private:
    QTextBrowser* m_Text;
};

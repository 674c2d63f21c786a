/*
 * A non-modal window that shows a report page in a text browser. It can be refilled in place
 * without losing the reader's scroll position.
 */
#include "app/coach/ProcedureReportDialog.h"

#include <QDialogButtonBox>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

ProcedureReportDialog::ProcedureReportDialog(QWidget* Parent)
    : QDialog(Parent), m_Text(new QTextBrowser(this)) {
    setObjectName("ProcedureReportDialog");
    setWindowTitle("Procedure report");
    setModal(false);
    m_Text->setObjectName("ProcedureReport");
    const int em = fontMetrics().averageCharWidth();
    // The window is about 80 average characters wide and 40 lines tall, so its size follows the
    // font.
    resize(em * 80, fontMetrics().height() * 40);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Text, 1);
    layout->addWidget(buttons);
}

void ProcedureReportDialog::ShowHtml(const QString& Html) {
    // A redraw while the trainee reads keeps the place.
    const int scrolled = m_Text->verticalScrollBar()->value();
    m_Text->setHtml(Html);
    // If the new page is shorter, the scroll bar clamps the old offset to its new maximum.
    m_Text->verticalScrollBar()->setValue(scrolled);
}

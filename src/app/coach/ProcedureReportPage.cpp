/*
 * Builds the procedure report as one HTML string and paints such a string onto paged output. Html
 * writes the patient and the two marks, then a table of every rule with its kept and broken
 * counts. After the table come the findings grouped under each rule, the notes, and the
 * explanation of each Stenger test. Draw lays that HTML out page by page on a paged device, so the
 * report window and the PDF export show the same page.
 */
#include "app/coach/ProcedureReportPage.h"

#include "app/widgets/ViewText.h"
#include "coach/StengerTest.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>

namespace ProcedureReportPage {

namespace {

QString Escaped(const std::string& Text) {
    // Advice texts and log places are plain text and may hold characters such as < or &. Escaping
    // keeps them from being read as markup.
    return QString::fromStdString(Text).toHtmlEscaped();
}

QString Mark(const std::optional<int>& Percent, const char* Without) {
    // An absent mark prints its reason instead: an empty Accuracy gives "no check made", while 85
    // gives "85%".
    return Percent ? QString("%1%").arg(*Percent) : QString(Without);
}

// One line for each advice of the rule, however often it was given.
QString FindingsHtml(const RuleTally& Tally, const std::vector<LogEntry>& Log) {
    QString html;
    for (const FindingGroup& group : ProcedureReports::Grouped(Tally.Findings)) {
        html += QString("<li>%1 <span style='color:#555'>(%2)</span></li>")
                    .arg(Escaped(group.Advice), Escaped(ProcedureReports::Places(group, Log)));
    }
    // A rule without findings adds nothing, not even an empty list.
    return html.isEmpty() ? html : "<ul style='margin-top:0'>" + html + "</ul>";
}

} // namespace

QString Html(const ProcedureReport& Report, const std::vector<LogEntry>& Log,
             const QString& PatientName) {
    QString html = "<h2>Procedure report</h2>";
    html += QString("<p>Patient: %1</p>").arg(PatientName.toHtmlEscaped());
    html += QString("<p><b>Accuracy: %1</b> &nbsp; <b>Procedure: %2</b><br>"
                    "<span style='color:#555'>Accuracy from the check: correct points count "
                    "whole, close ones half, points in a masking dilemma not at all. Procedure: "
                    "the share of occasions each rule was kept, averaged over the rules that "
                    "applied; notes count in neither.</span></p>")
                .arg(Mark(Report.Accuracy, "no check made"),
                     Mark(Report.Procedure, "nothing judged yet"));
    // Each rule names the procedure it follows, so that a tutor sees which textbook is taught.
    html += "<table cellspacing='0' cellpadding='3' border='1' style='border-collapse:collapse'>"
            "<tr><th align='left'>Rule and its source</th><th align='right'>Kept</th>"
            "<th align='right'>Broken</th></tr>";
    for (const RuleTally& tally : Report.Rules) {
        // A rule that never applied shows "-" in both count columns rather than 0 and 0.
        const bool applied = tally.Applied();
        // Placeholders are filled by number, not position, so %5 takes the rule's source, the last
        // argument. The broken cell turns red only when its count is above zero.
        html += QString("<tr><td>%1<br><span style='color:#555'>%5</span></td>"
                        "<td align='right'>%2</td><td align='right'%3>%4</td></tr>")
                    .arg(ViewText(RuleName(tally.Checked)),
                         applied ? QString::number(tally.Kept) : QString("-"),
                         tally.Broken > 0 ? QString(" style='color:#b00020'") : QString(),
                         applied ? QString::number(tally.Broken) : QString("-"),
                         ViewText(RuleSource(tally.Checked)).toHtmlEscaped());
    }
    html += "</table>";
    QString findings;
    // This second pass gives a heading under Findings only to rules that have findings; the table
    // above lists every rule.
    for (const RuleTally& tally : Report.Rules) {
        if (!tally.Findings.empty()) {
            findings += QString("<p style='margin-bottom:0'><b>%1</b></p>")
                            .arg(ViewText(RuleName(tally.Checked))) +
                        FindingsHtml(tally, Log);
        }
    }
    // The Findings section always appears, reading "None." when empty. The Notes and Stenger
    // sections are left out entirely when they have nothing.
    html += "<h3>Findings</h3>" + (findings.isEmpty() ? "<p>None.</p>" : findings);
    if (!Report.Notes.empty()) {
        html += "<h3>Notes</h3><p style='color:#555'>What the session shows that is no fault of "
                "the trainee's.</p><ul style='margin-top:0'>";
        for (const FindingGroup& group : ProcedureReports::Grouped(Report.Notes)) {
            html += QString("<li><b>%1:</b> %2 <span style='color:#555'>(%3)</span></li>")
                        .arg(ViewText(RuleName(group.Checked)).toHtmlEscaped(), Escaped(group.Advice),
                             Escaped(ProcedureReports::Places(group, Log)));
        }
        html += "</ul>";
    }
    if (!Report.StengerTests.empty()) {
        html += "<h3>Stenger tests</h3>";
        for (const StengerRecord& test : Report.StengerTests) {
            html += "<p>" + Escaped(ExplainStenger(test)) + "</p>";
        }
    }
    return html;
}

void Draw(QPainter& Painter, QPagedPaintDevice& Device, const QRectF& Page, const QString& Html) {
    QTextDocument document;
    document.setDefaultFont(Painter.font());
    // Layout uses the device's metrics, so line breaks match the printed page rather than the
    // screen.
    document.documentLayout()->setPaintDevice(&Device);
    document.setHtml(Html);
    document.setPageSize(Page.size()); // the layout keeps lines whole across page breaks
    for (int page = 0; page < document.pageCount(); ++page) {
        if (page > 0) {
            // The first page is drawn on the device's current page; each later one opens a new
            // page first.
            Device.newPage();
        }
        // Each page is the document shifted up by whole page heights. For page 2 with 700-unit
        // pages, the painter moves up by 1400 and the clip rectangle starts at 1400, so only that
        // slice lands inside Page.
        const double top = page * Page.height();
        Painter.save();
        Painter.translate(Page.left(), Page.top() - top);
        document.drawContents(&Painter, QRectF(0, top, Page.width(), Page.height()));
        Painter.restore();
    }
}

} // namespace ProcedureReportPage

#pragma once

#include "coach/ProcedureReport.h"

#include <QRectF>
#include <QString>

class QPagedPaintDevice;
class QPainter;

// The procedure report as a page: HTML for the report window and the PDF export alike.
namespace ProcedureReportPage {

QString Html(const ProcedureReport& Report, const std::vector<LogEntry>& Log,
             const QString& PatientName);

// Lays Html out in Page, on as many pages of Device as it takes, starting on the current one.
void Draw(QPainter& Painter, QPagedPaintDevice& Device, const QRectF& Page, const QString& Html);

} // namespace ProcedureReportPage

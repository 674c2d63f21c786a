#pragma once

#include "audiogram/AudiogramCheck.h"

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// What a handed-in audiogram shows: whose it is, when it was made, the points and the last check.
struct AudiogramReport {
    QString PatientName;
    QDateTime Made;
    TraineeAudiogram Audiogram;
    std::optional<AudiogramCheck::Result> Check;
    QString ProcedurePage; // the procedure report's HTML for a second page; empty: none
};

// The audiogram as a picture, a one-page A4 PDF report and a CSV table. Each writer returns false
// when the file cannot be written.
namespace AudiogramExport {

inline constexpr QSize PictureSize{1200, 900};

// The chart with its legend, and the check's marks when a check was made.
QImage Picture(const AudiogramReport& Report, QSize Size = PictureSize);

bool WritePng(const AudiogramReport& Report, const QString& Path);
// Patient name, date, chart, the table of points with their masking, and the check summary;
// the procedure report on a second page when the report has one.
bool WritePdf(const AudiogramReport& Report, const QString& Path);
bool WriteCsv(const AudiogramReport& Report, const QString& Path);

} // namespace AudiogramExport

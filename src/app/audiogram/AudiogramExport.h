#pragma once

#include "audiogram/AudiogramCheck.h"

#include <QDateTime>
#include <QImage>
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

// The audiogram as a picture, a one-page A4 PDF report and a CSV table. Each writer makes the
// whole file first and puts it in the target's place in one step (AtomicFile); one that cannot
// throws std::runtime_error with the reason for the user, the file at Path as it was.
namespace AudiogramExport {

inline constexpr int PictureWidth = 1200;
// The chart's height for its width: its grid, an octave as wide as 20 dB is high, and the legend.
inline constexpr double ChartAspect = 0.8;

// The patient's name and the date over the chart with its legend, the check's marks when a
// check was made, and the masking table under it; as tall as that takes.
QImage Picture(const AudiogramReport& Report, int Width = PictureWidth);

void WritePng(const AudiogramReport& Report, const QString& Path);
// Patient name, date, the chart across the page, the table of points with their masking, and the
// check summary, on further pages where they must; the procedure report on a page of its own
// when the report has one.
void WritePdf(const AudiogramReport& Report, const QString& Path);
void WriteCsv(const AudiogramReport& Report, const QString& Path);

} // namespace AudiogramExport

/*
 * Renders an audiogram report in three forms: a raster picture of the chart, a CSV table, and an
 * A4 PDF with a title, the patient, the date, the chart, a table of every point and, after a
 * check, its summary. The PDF draws the picture as its chart, sized to the room the table leaves,
 * and draws the table itself. The PNG and CSV writers go through QSaveFile, so a failed write
 * leaves any earlier file at the path as it was.
 */
#include "app/AudiogramExport.h"

#include "app/AudiogramChart.h"
#include "app/CheckMarkStyle.h"
#include "app/CheckOverlay.h"
#include "app/ProcedureReportPage.h"
#include "app/TraineeMarks.h"
#include "audiogram/AudiogramCsv.h"
#include "audiogram/AudiogramNames.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace AudiogramExport {

namespace {

// Every length below is in dots at this resolution, because pdf.width() and pdf.height() are
// measured in them.
constexpr int PdfResolution = 300; // dots per inch
// For example, a page 2400 dots wide gets a 144-dot margin on each side, which leaves 2112 dots
// across.
constexpr double PdfMargin = 0.06; // of the page width

QString Word(std::string_view Text) {
    // The size is passed explicitly because a string_view need not end in a null.
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

// The captions of the table of points; the check's column only after a check.
constexpr std::array<const char*, 9> Captions{"Ear",         "Transducer",  "Hz",
                                              "dB HL",       "Response",    "Masking dB HL",
                                              "Masking via", "Masking ear", "Check"};

QStringList Cells(const AudiogramPoint& Point, const AudiogramCheck::PointMark* Mark) {
    // One table row in the order of Captions: five cells always, then three masking cells that
    // stay empty without masking so that later columns keep their place, then the grade only when
    // a mark is given.
    QStringList cells{Word(AudiogramNames::Ear(Point.Ear)),
                      Word(AudiogramNames::Transducer(Point.Transducer)),
                      QString::number(Point.Frequency), QString::number(Point.Level),
                      Point.Responded ? "yes" : "no"};
    if (Point.Masking) {
        cells << QString::number(Point.Masking->Level)
              << Word(AudiogramNames::Transducer(Point.Masking->Transducer))
              << Word(AudiogramNames::Ear(Point.Masking->Ear));
    } else {
        cells << ""
              << ""
              << "";
    }
    if (Mark != nullptr) {
        cells << CheckMarkStyle::Name(Mark->Grade);
    }
    return cells;
}

bool WriteBytes(const QString& Path, const QByteArray& Bytes) {
    QSaveFile file(Path);
    // QSaveFile writes to the side and replaces Path only on commit; a short write returns false
    // before the commit, so Path is left untouched.
    return file.open(QIODevice::WriteOnly) && file.write(Bytes) == Bytes.size() && file.commit();
}

// Draws the table of points from Top across Width, each column as wide as its widest text;
// returns where it ends.
double DrawTable(QPainter& Painter, const AudiogramReport& Report, double Left, double Top,
                 double Width) {
    QFont bold = Painter.font();
    bold.setBold(true);
    // Every cell is measured in the bold header font, so the widths also fit the header captions.
    const QFontMetricsF metrics(bold, Painter.device());
    const double line = metrics.height() * 1.35;
    std::vector<QStringList> rows{{}};
    // Without a check, the last caption, Check, is dropped along with its column.
    const std::size_t shown = Report.Check ? Captions.size() : Captions.size() - 1;
    for (std::size_t i = 0; i < shown; ++i) {
        rows.front() << Captions[i];
    }
    for (std::size_t i = 0; i < Report.Audiogram.Points().size(); ++i) {
        // Marks are looked up by index, so the check's points must run in step with the
        // audiogram's points.
        const AudiogramCheck::PointMark* mark = Report.Check ? &Report.Check->Points[i] : nullptr;
        rows.push_back(Cells(Report.Audiogram.Points()[i], mark));
    }
    std::vector<double> widths(shown, 0);
    for (const QStringList& row : rows) {
        for (std::size_t i = 0; i < shown; ++i) {
            // Each column gets one line height of padding beyond its widest text.
            widths[i] = std::max(widths[i], metrics.horizontalAdvance(row[static_cast<int>(i)]) +
                                                metrics.height());
        }
    }
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    // Columns shrink together but never widen: natural widths of 1200 in a width of 1000 give a
    // scale of 0.833, so every column gets five-sixths of its width; in a width of 1500 they keep
    // their natural widths.
    const double scale = std::min(1.0, Width / total);
    double y = Top;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Saving and restoring the painter for each row stops the header's bold font from carrying
        // into the body rows.
        Painter.save();
        if (r == 0) {
            Painter.setFont(bold);
        }
        double x = Left;
        for (std::size_t i = 0; i < shown; ++i) {
            Painter.drawText(QRectF(x, y, widths[i] * scale, line),
                             Qt::AlignLeft | Qt::AlignVCenter, rows[r][static_cast<int>(i)]);
            x += widths[i] * scale;
        }
        Painter.restore();
        y += line;
        if (r == 0) {
            // The rule under the header spans the full width, even when the scaled columns end
            // short of it.
            Painter.drawLine(QPointF(Left, y), QPointF(Left + Width, y));
        }
    }
    return y;
}

} // namespace

QImage Picture(const AudiogramReport& Report, QSize Size) {
    AudiogramChart chart;
    QFont font = chart.font();
    // The text size follows the picture's height: 900 px gives 22 px text, and small pictures keep
    // 10 px.
    font.setPixelSize(std::max(10, Size.height() / 40));
    chart.setFont(font);
    chart.resize(Size);
    chart.SetMarks(TraineeMarks(Report.Audiogram));
    CheckOverlay overlay(chart);
    overlay.Show(Report.Audiogram, std::nullopt, Report.Check);
    QImage image(Size, QImage::Format_RGB32);
    // The chart is rendered off screen, so the image is filled first to give a defined background.
    image.fill(Qt::white);
    chart.render(&image, {}, {}, QWidget::DrawChildren); // on white, not the window's colour
    return image;
}

bool WritePng(const AudiogramReport& Report, const QString& Path) {
    QSaveFile file(Path);
    // The PNG is encoded straight into the save file; any failure before the commit leaves Path
    // unchanged.
    return file.open(QIODevice::WriteOnly) && Picture(Report).save(&file, "PNG") && file.commit();
}

bool WriteCsv(const AudiogramReport& Report, const QString& Path) {
    return WriteBytes(Path, QByteArray::fromStdString(AudiogramCsv::Write(Report.Audiogram)));
}

bool WritePdf(const AudiogramReport& Report, const QString& Path) {
    QPdfWriter pdf(Path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(PdfResolution);
    pdf.setTitle("Audiogram of " + Report.PatientName);
    pdf.setCreator("Orvik");
    QPainter painter;
    // Fails when the PDF file cannot be opened for writing.
    if (!painter.begin(&pdf)) {
        return false;
    }
    const double width = pdf.width();
    const double margin = width * PdfMargin;
    const double left = margin;
    const double across = width - 2 * margin;
    const QFont text("DejaVu Sans", 9);
    const QFont title("DejaVu Sans", 16, QFont::Bold);
    painter.setFont(title);
    const double titleLine = QFontMetricsF(title, &pdf).height();
    painter.drawText(QRectF(left, margin, across, titleLine), Qt::AlignLeft, "Audiogram");
    painter.setFont(text);
    const double line = QFontMetricsF(text, &pdf).height() * 1.35;
    // Leaves 0.4 of a title line as a gap under the title.
    double y = margin + titleLine * 1.4;
    painter.drawText(QRectF(left, y, across, line), Qt::AlignLeft,
                     "Patient: " + Report.PatientName);
    y += line;
    painter.drawText(QRectF(left, y, across, line), Qt::AlignLeft,
                     "Date: " + Report.Made.toString("yyyy-MM-dd HH:mm"));
    y += line * 1.5;

    // The chart takes what the table and the summary leave of the page.
    const std::size_t rows = Report.Audiogram.Points().size() + 1;
    // With a check, four lines are kept for the summary: its heading, one line for each ear, and
    // one to spare.
    const double summary = Report.Check ? line * 4 : 0;
    // The two extra lines cover the gap after the chart and the gap before the summary.
    const double below = line * (static_cast<double>(rows) + 2) + summary;
    const double room = pdf.height() - margin - y - below;
    // The chart's height stays between 40 and 72 percent of the width: with 2112 across, room of
    // 2000 gives about 1521, and room of 500 still gives about 845.
    const double chartHeight = std::clamp(room, across * 0.4, across * 0.72);
    // The picture is 1500 px wide and has the aspect of the drawn area, so drawImage scales it
    // without distortion: 845 by 2112 gives 1500 by 600.
    const QSize pictureSize(1500, static_cast<int>(1500 * chartHeight / across));
    painter.drawImage(QRectF(left, y, across, chartHeight), Picture(Report, pictureSize));
    y += chartHeight + line;

    y = DrawTable(painter, Report, left, y, across);
    if (Report.Check) {
        y += line;
        painter.drawText(QRectF(left, y, across, summary), Qt::AlignLeft | Qt::AlignTop,
                         "Check\n" + CheckMarkStyle::Summary(*Report.Check));
    }
    // An empty page string means there is no procedure report and no second page.
    if (!Report.ProcedurePage.isEmpty()) {
        pdf.newPage();
        // The second page gets the whole height between the top and bottom margins.
        ProcedureReportPage::Draw(painter, pdf,
                                  QRectF(left, margin, across, pdf.height() - 2 * margin),
                                  Report.ProcedurePage);
    }
    // end() reports whether the document could be finished, and that is returned as the result.
    return painter.end();
}

} // namespace AudiogramExport

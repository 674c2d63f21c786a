#include "app/audiogram/AudiogramExport.h"

#include "app/charts/AudiogramChart.h"
#include "app/charts/CheckMarkStyle.h"
#include "app/charts/CheckOverlay.h"
#include "app/charts/MaskingTable.h"
#include "app/coach/ProcedureReportPage.h"
#include "app/charts/TraineeMarks.h"
#include "app/widgets/ViewText.h"
#include "audiogram/AudiogramCsv.h"
#include "audiogram/AudiogramNames.h"
#include "database/AtomicFile.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <array>
#include <numeric>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace AudiogramExport {

namespace {

constexpr int PdfResolution = 300; // dots per inch
constexpr double PdfMargin = 0.06; // of the page width
constexpr int PdfTextPoints = 9;
// An A4 page has the height for a chart as tall as it is wide: its grid as wide as the legend
// leaves, with room for the table under it.
constexpr double PdfChartAspect = 1.0;

// The captions of the table of points; the check's column only after a check.
constexpr std::array<const char*, 9> Captions{"Ear",         "Transducer",  "Hz",
                                              "dB HL",       "Response",    "Masking dB HL",
                                              "Masking via", "Masking ear", "Check"};

QStringList Cells(const AudiogramPoint& Point, const AudiogramCheck::PointMark* Mark) {
    QStringList cells{ViewText(EarName(Point.Ear)),
                      ViewText(AudiogramNames::Transducer(Point.Transducer)),
                      QString::number(Point.Frequency), QString::number(Point.Level),
                      Point.Responded ? "yes" : "no"};
    if (Point.Masking) {
        cells << QString::number(Point.Masking->Level)
              << ViewText(AudiogramNames::Transducer(Point.Masking->Transducer))
              << ViewText(EarName(Point.Masking->Ear));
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

void WriteBytes(const QString& Path, const QByteArray& Bytes) {
    AtomicFile::Write(Path.toStdString(),
                      std::string_view(Bytes.constData(), static_cast<std::size_t>(Bytes.size())));
}

// The pages of a PDF: where each page's writing begins and ends.
struct Page {
    QPdfWriter& Writer;
    double Top;
    double Bottom;

    // Where Height fits from Y on: Y, or the top of a new page when it does not fit below it.
    double Room(double Y, double Height) const {
        if (Y + Height <= Bottom) {
            return Y;
        }
        Writer.newPage();
        return Top;
    }
};

// Draws the table of points from Top across Width, each column as wide as its widest text, on
// as many pages as it takes, with its captions on each; returns where it ends.
double DrawTable(QPainter& Painter, const Page& Pages, const AudiogramReport& Report, double Left,
                 double Top, double Width) {
    QFont font = Painter.font();
    QFont bold = font;
    bold.setBold(true);
    std::vector<QStringList> rows{{}};
    const std::size_t shown = Report.Check ? Captions.size() : Captions.size() - 1;
    for (std::size_t i = 0; i < shown; ++i) {
        rows.front() << Captions[i];
    }
    for (std::size_t i = 0; i < Report.Audiogram.Points().size(); ++i) {
        const AudiogramCheck::PointMark* mark = Report.Check ? &Report.Check->Points[i] : nullptr;
        rows.push_back(Cells(Report.Audiogram.Points()[i], mark));
    }
    std::vector<double> widths(shown, 0);
    const QFontMetricsF metrics(bold, Painter.device());
    for (const QStringList& row : rows) {
        for (std::size_t i = 0; i < shown; ++i) {
            widths[i] = std::max(widths[i], metrics.horizontalAdvance(row[static_cast<int>(i)]) +
                                                metrics.height());
        }
    }
    // A table wider than the page is set in smaller type, never in columns that overlap.
    const double fit = std::min(1.0, Width / std::accumulate(widths.begin(), widths.end(), 0.0));
    for (QFont* face : {&font, &bold}) {
        face->setPointSizeF(face->pointSizeF() * fit);
    }
    const double line = metrics.height() * fit * 1.35;
    Painter.save();
    Painter.setFont(font);
    const auto drawRow = [&](const QStringList& Row, double Y) {
        double x = Left;
        for (std::size_t i = 0; i < shown; ++i) {
            Painter.drawText(QRectF(x, Y, widths[i] * fit, line),
                             Qt::AlignLeft | Qt::AlignVCenter, Row[static_cast<int>(i)]);
            x += widths[i] * fit;
        }
    };
    const auto drawCaptions = [&](double Y) {
        Painter.save();
        Painter.setFont(bold);
        drawRow(rows.front(), Y);
        Painter.restore();
        Painter.drawLine(QPointF(Left, Y + line), QPointF(Left + Width, Y + line));
        return Y + line;
    };
    double y = drawCaptions(Pages.Room(Top, 2 * line));
    for (std::size_t r = 1; r < rows.size(); ++r) {
        if (const double placed = Pages.Room(y, line); placed != y) {
            y = drawCaptions(placed);
        }
        drawRow(rows[r], y);
        y += line;
    }
    Painter.restore();
    return y;
}

// Draws Widget into Target as vectors on any painter: the widget is laid out at a width of
// LogicalWidth pixels, with its text TextHeight device units high, and scaled into Target.
void DrawScaled(QPainter& Painter, QWidget& Widget, const QRectF& Target, double TextHeight) {
    constexpr double LogicalWidth = 1000;
    const double scale = Target.width() / LogicalWidth;
    QFont font = Widget.font();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(TextHeight / scale))));
    Widget.setFont(font);
    Widget.resize(static_cast<int>(LogicalWidth), static_cast<int>(Target.height() / scale));
    Painter.save();
    Painter.translate(Target.topLeft());
    Painter.scale(scale, scale);
    Widget.render(&Painter, {}, {}, QWidget::DrawChildren);
    Painter.restore();
}

void DrawChart(QPainter& Painter, const AudiogramReport& Report, const QRectF& Target,
               double TextHeight) {
    AudiogramChart chart;
    chart.SetMarks(TraineeMarks(Report.Audiogram));
    CheckOverlay overlay(chart);
    overlay.Show(Report.Audiogram, std::nullopt, Report.Check);
    DrawScaled(Painter, chart, Target, TextHeight);
}

// The masking table's height for Width at TextHeight, as DrawScaled lays it out.
double MaskingTableHeight(double Width, double TextHeight) {
    MaskingTable table;
    QFont font = table.font();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(TextHeight * 1000 / Width))));
    table.setFont(font);
    return table.sizeHint().height() * Width / 1000;
}

void DrawMaskingTable(QPainter& Painter, const AudiogramReport& Report, const QRectF& Target,
                      double TextHeight) {
    MaskingTable table;
    table.Show(Report.Audiogram);
    DrawScaled(Painter, table, Target, TextHeight);
}

} // namespace

QImage Picture(const AudiogramReport& Report, int Width) {
    // Whose audiogram and when, the chart, and the masking table under it, as on the screen.
    const double text = Width / 60.0;
    const double margin = text * 1.5;
    const double across = Width - 2 * margin;
    const double chart = across * ChartAspect;
    const double table = MaskingTableHeight(across, text);
    const double heading = text * 4;
    QImage image(Width, static_cast<int>(std::ceil(margin + heading + chart + text + table + margin)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont title("DejaVu Sans");
    title.setPixelSize(static_cast<int>(text * 1.4));
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRectF(margin, margin, across, text * 2), Qt::AlignLeft | Qt::AlignVCenter,
                     "Audiogram of " + Report.PatientName);
    QFont plain("DejaVu Sans");
    plain.setPixelSize(static_cast<int>(text));
    painter.setFont(plain);
    painter.drawText(QRectF(margin, margin + text * 2, across, text * 1.5),
                     Qt::AlignLeft | Qt::AlignVCenter, Report.Made.toString("yyyy-MM-dd HH:mm"));
    double y = margin + heading;
    DrawChart(painter, Report, QRectF(margin, y, across, chart), text);
    y += chart + text;
    DrawMaskingTable(painter, Report, QRectF(margin, y, across, table), text);
    return image;
}

void WritePng(const AudiogramReport& Report, const QString& Path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !Picture(Report).save(&buffer, "PNG")) {
        throw std::runtime_error("The picture of the audiogram could not be made.");
    }
    WriteBytes(Path, bytes);
}

void WriteCsv(const AudiogramReport& Report, const QString& Path) {
    WriteBytes(Path, QByteArray::fromStdString(AudiogramCsv::Write(Report.Audiogram)));
}

namespace {

// The PDF report into Device.
void WritePdfTo(const AudiogramReport& Report, QIODevice& Device) {
    QPdfWriter pdf(&Device);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(PdfResolution);
    pdf.setTitle("Audiogram of " + Report.PatientName);
    pdf.setCreator("Orvik");
    QPainter painter;
    if (!painter.begin(&pdf)) {
        throw std::runtime_error("The PDF report could not be made.");
    }
    const double width = pdf.width();
    const double margin = width * PdfMargin;
    const double left = margin;
    const double across = width - 2 * margin;
    const QFont text("DejaVu Sans", PdfTextPoints);
    const QFont title("DejaVu Sans", 16, QFont::Bold);
    painter.setFont(title);
    const double titleLine = QFontMetricsF(title, &pdf).height();
    painter.drawText(QRectF(left, margin, across, titleLine), Qt::AlignLeft, "Audiogram");
    painter.setFont(text);
    const double line = QFontMetricsF(text, &pdf).height() * 1.35;
    double y = margin + titleLine * 1.4;
    painter.drawText(QRectF(left, y, across, line), Qt::AlignLeft,
                     "Patient: " + Report.PatientName);
    y += line;
    painter.drawText(QRectF(left, y, across, line), Qt::AlignLeft,
                     "Date: " + Report.Made.toString("yyyy-MM-dd HH:mm"));
    y += line * 1.5;

    // The chart takes the page's width, its texts as large as the page's; the table follows,
    // on the next pages where it must.
    const double textHeight = PdfTextPoints * PdfResolution / 72.0;
    const double chart = across * PdfChartAspect;
    DrawChart(painter, Report, QRectF(left, y, across, chart), textHeight);
    y += chart + line;
    const Page page{pdf, margin, pdf.height() - margin};
    y = DrawTable(painter, page, Report, left, y, across);
    if (Report.Check) {
        const QString summary = "Check\n" + CheckMarkStyle::Summary(*Report.Check);
        const double lines = line * (summary.count('\n') + 1);
        y = page.Room(y + line, lines);
        painter.drawText(QRectF(left, y, across, lines), Qt::AlignLeft | Qt::AlignTop, summary);
    }
    if (!Report.ProcedurePage.isEmpty()) {
        pdf.newPage();
        ProcedureReportPage::Draw(painter, pdf,
                                  QRectF(left, margin, across, pdf.height() - 2 * margin),
                                  Report.ProcedurePage);
    }
    if (!painter.end()) {
        throw std::runtime_error("The PDF report could not be made.");
    }
}

} // namespace

void WritePdf(const AudiogramReport& Report, const QString& Path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    WritePdfTo(Report, buffer);
    WriteBytes(Path, bytes);
}

} // namespace AudiogramExport

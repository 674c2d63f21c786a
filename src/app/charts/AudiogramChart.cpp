/*
 * Draws an audiogram widget from a list of marks and answers geometry questions about it. Layout
 * derives the grid, frame, scale, symbol radius and legend box from the current font and size.
 * Every geometry query and every paint calls Layout afresh, so answers match the present size.
 * paintEvent draws in a fixed order: background, grid and labels, axis titles, each series'
 * joining line, then the symbols on top, then the legend. LegendEntries feeds painting, sizing and
 * Legend() alike, so the listed text and the drawn legend agree.
 */
#include "app/charts/AudiogramChart.h"

#include "app/charts/AudiogramSymbols.h"
#include "app/widgets/ViewText.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

constexpr double LowestFrequency = 250;
constexpr double Octaves = 5; // 250 to 8000 Hz
constexpr int TopLevel = -10;
constexpr int BottomLevel = 120;
constexpr double DecibelsPerOctave = 20; // an octave is as wide as 20 dB is high

// Octave lines are drawn solid and labelled. Mid-octave lines are dashed and unlabelled.
constexpr int OctaveFrequencies[] = {250, 500, 1000, 2000, 4000, 8000};
constexpr int MidOctaveFrequencies[] = {750, 1500, 3000, 6000};

// 1000 Hz and above are shown in kHz: 1000 gives "1k" and 8000 gives "8k". Lower frequencies are
// plain numbers.
QString FrequencyLabel(int Frequency) {
    return Frequency >= 1000 ? QString("%1k").arg(Frequency / 1000.0) : QString::number(Frequency);
}

// What a legend line shows and says.
struct LegendEntry {
    AudiogramMark Sample;
    QString Text;
};

// Order is per path, air first. Each path gets unmasked right and left always, then masked ones
// only if present. Shadows follow for each ear and path that has them, then a single No response
// line if any mark has none. With no marks at all, the list still holds the four unmasked lines.
// Samples carry zero frequency and level because they are drawn at legend positions, not on the
// grid.
std::vector<LegendEntry> LegendEntries(const std::vector<AudiogramMark>& Marks) {
    using Path = Conduction;
    const auto present = [&](auto Test) { return std::any_of(Marks.begin(), Marks.end(), Test); };
    std::vector<LegendEntry> entries;
    for (const Path path : {Path::Air, Path::Bone}) {
        for (const bool masked : {false, true}) {
            for (const Ear ear : {Ear::Right, Ear::Left}) {
                const bool shown = present([&](const AudiogramMark& Mark) {
                    return Mark.Path == path && Mark.Masked == masked && Mark.Ear == ear;
                });
                // The four unmasked symbols are always named; masked ones once they appear.
                if (masked && !shown) {
                    continue;
                }
                QString text = QString("%1 %2").arg(ViewText(EarName(ear, true)),
                                                    path == Path::Air ? "air" : "bone");
                if (masked) {
                    text += ", masked";
                }
                entries.push_back({{ear, path, 0, 0, masked, false, false}, text});
            }
        }
    }
    // A shadow is named as the chart draws it: the symbol of its ear and conduction, faint.
    for (const Path path : {Path::Air, Path::Bone}) {
        for (const Ear ear : {Ear::Right, Ear::Left}) {
            if (present([&](const AudiogramMark& Mark) {
                    return Mark.Shadow && Mark.Path == path && Mark.Ear == ear;
                })) {
                entries.push_back({{ear, path, 0, 0, false, false, true},
                                   QString("%1 %2, heard by the other ear")
                                       .arg(ViewText(EarName(ear, true)),
                                            path == Path::Air ? "air" : "bone")});
            }
        }
    }
    if (present([](const AudiogramMark& Mark) { return Mark.NoResponse; })) {
        // The paint loop draws this sample in ink, so the ear only sets the symbol's shape and the
        // arrow's direction.
        entries.push_back({{Ear::Left, Path::Air, 0, 0, false, true, false}, "No response"});
    }
    return entries;
}

// A disabled chart is all grey. Shadows keep their colour but at alpha 110 of 255.
QColor MarkColour(const AudiogramMark& Mark, bool Enabled) {
    QColor colour = Enabled ? AudiogramSymbols::EarColour(Mark.Ear) : QColor(150, 150, 150);
    if (Mark.Shadow) {
        colour.setAlpha(110);
    }
    return colour;
}

} // namespace

// Recomputed by Layout for each query and paint; never stored on the widget.
struct AudiogramChart::Geometry {
    QRectF Plot;  // the grid, -10 to 120 dB and 250 to 8000 Hz
    QRectF Frame; // the grid with room around it for the symbols at its edges
    double PixelsPerDecibel;
    double SymbolRadius;
    QRectF Legend;

    // Frequency is placed on a log2 scale, one octave per 20 dB of height. Example at 3 px/dB:
    // 1000 Hz is 2 octaves above 250, so it sits 2*20*3 = 120 px right of the grid's left edge. 40
    // dB sits (40+10)*3 = 150 px below the top. Frequency is floored at 1 Hz so that zero gives a
    // finite point left of the grid.
    QPointF PointOf(double Frequency, double Level) const {
        const double octaves = std::log2(std::max(Frequency, 1.0) / LowestFrequency);
        return {Plot.left() + octaves * DecibelsPerOctave * PixelsPerDecibel,
                Plot.top() + (Level - TopLevel) * PixelsPerDecibel};
    }
};

AudiogramChart::AudiogramChart(QWidget* Parent) : QWidget(Parent) {
    setObjectName("AudiogramChart");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void AudiogramChart::SetMarks(std::vector<AudiogramMark> Marks) {
    m_Marks = std::move(Marks);
    // Only schedules a repaint. The layout also depends on the marks, through the legend's width.
    update();
}

// The widest legend text, plus 3.5 lines for the sample symbol and gap (the text starts 2.2 lines
// in).
double AudiogramChart::LegendWidth() const {
    double widest = 0;
    for (const LegendEntry& entry : LegendEntries(m_Marks)) {
        widest = std::max<double>(widest, fontMetrics().horizontalAdvance(entry.Text));
    }
    return widest + 3.5 * fontMetrics().height();
}

// The scale is the smaller of the horizontal fit (room over 100 dB-widths) and the vertical fit
// (130 dB), never below 0.5 px/dB, so a very small widget clips rather than shrinks further.
// Example with 16 px lines, 800x600 widget and a 200 px legend: the room is about 478 px, giving
// 4.78 horizontally against (600-48-12.8-41.6)/130 = 3.83 vertically. The scale is 3.83, and the
// radius is clamp(12.3, 4.8, 9.6) = 9.6.
AudiogramChart::Geometry AudiogramChart::Layout() const {
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    const double left = metrics.horizontalAdvance("-10") + line * 2.2; // labels and axis title
    const double top = line * 3.0;                                     // axis title and labels
    const double margin = line * 0.8;
    // The frame stands off the grid by the reach of the largest symbol, a bone symbol beside its
    // line (2.1 radii of at most 0.6 lines), so that the symbols at 250 and 8000 Hz, and at -10
    // and 120 dB, stay inside it, clear of the axis labels.
    const double inset = line * 1.3;
    const double legend = LegendWidth();
    const double room = width() - left - legend - 2 * margin - 2 * inset;
    const double across = Octaves * DecibelsPerOctave;
    const double down = BottomLevel - TopLevel;
    const double scale =
        std::max(0.5, std::min(room / across, (height() - top - margin - 2 * inset) / down));
    Geometry geometry;
    geometry.PixelsPerDecibel = scale;
    geometry.Plot = QRectF(left + inset, top + inset, across * scale, down * scale);
    geometry.Frame = geometry.Plot.adjusted(-inset, -inset, inset, inset);
    geometry.SymbolRadius = std::clamp(scale * 3.2, line * 0.3, line * 0.6);
    // The legend starts a margin right of the frame and spans the frame's height.
    geometry.Legend = QRectF(geometry.Frame.right() + margin, top, legend, geometry.Frame.height());
    return geometry;
}

// These queries each rebuild the layout, so callers always get positions at the present size and
// font.
QPointF AudiogramChart::PointOf(double Frequency, double Level) const {
    return Layout().PointOf(Frequency, Level);
}

QRectF AudiogramChart::PlotArea() const {
    return Layout().Plot;
}

QRectF AudiogramChart::FrameArea() const {
    return Layout().Frame;
}

QStringList AudiogramChart::Legend() const {
    QStringList lines;
    for (const LegendEntry& entry : LegendEntries(m_Marks)) {
        lines << entry.Text;
    }
    return lines;
}

QPointF AudiogramChart::SymbolCentre(const AudiogramMark& Mark) const {
    const Geometry g = Layout();
    return AudiogramSymbols::SymbolCentre(g.PointOf(Mark.Frequency, Mark.Level), g.SymbolRadius,
                                          Mark);
}

double AudiogramChart::SymbolRadius() const {
    return Layout().SymbolRadius;
}

// Preferred 20 lines wide plus the legend, 25 tall. The minimum is 14 by 17 lines, again plus the
// legend.
QSize AudiogramChart::sizeHint() const {
    const int line = fontMetrics().height();
    return {line * 20 + static_cast<int>(LegendWidth()), line * 25};
}

QSize AudiogramChart::minimumSizeHint() const {
    const int line = fontMetrics().height();
    return {line * 14 + static_cast<int>(LegendWidth()), line * 17};
}

void AudiogramChart::paintEvent(QPaintEvent*) {
    const Geometry g = Layout();
    QPainter painter(this);
    // The grid's straight lines are drawn sharp, and at a fraction of the cost, where device
    // pixels are whole multiples of the chart's; at a fractional scale they are smoothed, or
    // they would come out one and two pixels wide by turns.
    const qreal scale = painter.device()->devicePixelRatioF();
    painter.setRenderHint(QPainter::Antialiasing, scale != std::round(scale));
    const QColor ink = isEnabled() ? palette().color(QPalette::WindowText)
                                   : palette().color(QPalette::Disabled, QPalette::WindowText);
    const QFontMetricsF metrics(font());
    const double line = metrics.height();

    // White behind the grid when enabled. When disabled, the window colour, so the chart reads as
    // inactive.
    painter.fillRect(g.Frame, isEnabled() ? Qt::white : palette().color(QPalette::Window));
    // The grid: levels every 10 dB, octaves solid, mid-octaves dashed.
    for (int level = TopLevel; level <= BottomLevel; level += 10) {
        const double y = g.PointOf(LowestFrequency, level).y();
        painter.setPen(QPen(QColor(190, 190, 190), level == 0 ? 2 : 1)); // 0 dB HL stands out
        painter.drawLine(QPointF(g.Plot.left(), y), QPointF(g.Plot.right(), y));
        painter.setPen(ink);
        painter.drawText(QRectF(0, y - line / 2, g.Frame.left() - line * 0.3, line),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(level));
    }
    // Where the octaves stand closer than their labels are wide, the labels get smaller, so that
    // "250" and "500" never run together.
    const QFont labelFont = [&] {
        QFont smaller = font();
        const double octave = g.PixelsPerDecibel * DecibelsPerOctave;
        const double needed = QFontMetricsF(smaller).horizontalAdvance("500") + line * 0.4;
        if (octave < needed && smaller.pointSizeF() > 0) {
            smaller.setPointSizeF(std::max(5.0, smaller.pointSizeF() * octave / needed));
        } else if (octave < needed) {
            smaller.setPixelSize(std::max(6, static_cast<int>(smaller.pixelSize() * octave / needed)));
        }
        return smaller;
    }();
    for (const int frequency : OctaveFrequencies) {
        const double x = g.PointOf(frequency, TopLevel).x();
        painter.setPen(QPen(QColor(190, 190, 190), 1));
        painter.drawLine(QPointF(x, g.Plot.top()), QPointF(x, g.Plot.bottom()));
        painter.setPen(ink);
        painter.setFont(labelFont);
        // Each label is centred over its line in a box four lines wide, in the band above the
        // frame.
        painter.drawText(QRectF(x - line * 2, g.Frame.top() - line * 1.3, line * 4, line),
                         Qt::AlignCenter, FrequencyLabel(frequency));
        // Restored so the titles and later text use the widget's own font.
        painter.setFont(font());
    }
    painter.setPen(QPen(QColor(210, 210, 210), 1, Qt::DashLine));
    for (const int frequency : MidOctaveFrequencies) {
        const double x = g.PointOf(frequency, TopLevel).x();
        painter.drawLine(QPointF(x, g.Plot.top()), QPointF(x, g.Plot.bottom()));
    }
    painter.setPen(ink);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(g.Frame);
    painter.drawText(QRectF(g.Plot.left(), 0, g.Plot.width(), line * 1.3), Qt::AlignCenter,
                     "Frequency (Hz)");
    // The vertical title is drawn in rotated coordinates: the origin is moved to the left edge at
    // the grid's mid-height, then turned so the text reads upwards.
    painter.save();
    painter.translate(line * 0.2, g.Plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-g.Plot.height() / 2, 0, g.Plot.height(), line), Qt::AlignCenter,
                     "Hearing level (dB HL)");
    painter.restore();
    // Curves and symbols are smoothed at every scale.
    painter.setRenderHint(QPainter::Antialiasing);

    // Lines first, so that the symbols stand on top of them.
    using SeriesKey = std::tuple<Ear, Conduction, bool>;
    // Masked and unmasked marks of one ear and path share a line, since the key leaves out Masked.
    // No-response marks are never joined. Each map entry exists only once a mark is pushed, so
    // front() below is never empty.
    std::map<SeriesKey, std::vector<const AudiogramMark*>> series;
    for (const AudiogramMark& mark : m_Marks) {
        if (!mark.NoResponse) {
            series[{mark.Ear, mark.Path, mark.Shadow}].push_back(&mark);
        }
    }
    for (auto& [key, marks] : series) {
        // Sorted by frequency so that each polyline runs left to right whatever order the marks
        // came in.
        std::sort(marks.begin(), marks.end(), [](const AudiogramMark* A, const AudiogramMark* B) {
            return A->Frequency < B->Frequency;
        });
        const AudiogramMark& first = *marks.front();
        const Qt::PenStyle style = first.Shadow                                    ? Qt::DotLine
                                   : first.Path == Conduction::Bone ? Qt::DashLine
                                                                                   : Qt::SolidLine;
        painter.setPen(QPen(MarkColour(first, isEnabled()), 1.5, style));
        QPolygonF polyline;
        for (const AudiogramMark* mark : marks) {
            // Lines join the symbol centres, which puts bone lines beside the frequency line,
            // touching the offset symbols.
            polyline << AudiogramSymbols::SymbolCentre(g.PointOf(mark->Frequency, mark->Level),
                                                       g.SymbolRadius, *mark);
        }
        painter.drawPolyline(polyline);
    }
    // Every mark is drawn, including no-response ones, after all lines so that it covers them.
    for (const AudiogramMark& mark : m_Marks) {
        painter.setPen(QPen(MarkColour(mark, isEnabled()), 2));
        const QPointF centre = AudiogramSymbols::SymbolCentre(g.PointOf(mark.Frequency, mark.Level),
                                                              g.SymbolRadius, mark);
        AudiogramSymbols::Draw(painter, centre, g.SymbolRadius, mark);
    }

    // The legend beside the grid.
    double y = g.Legend.top() + line * 0.5;
    for (const LegendEntry& entry : LegendEntries(m_Marks)) {
        // The No response sample stands for both ears, so it takes the ink colour, not an ear's.
        painter.setPen(QPen(entry.Sample.NoResponse ? ink : MarkColour(entry.Sample, isEnabled()), 2));
        const QPointF symbol(g.Legend.left() + line, y);
        AudiogramSymbols::Draw(painter, symbol, line * 0.4, entry.Sample);
        painter.setPen(ink);
        painter.drawText(
            QRectF(g.Legend.left() + line * 2.2, y - line / 2, g.Legend.width() - line * 2.2, line),
            Qt::AlignLeft | Qt::AlignVCenter, entry.Text);
        y += line * 1.6;
    }
}

/*
 * Paints one masking function as a square plot with noise level across and masked threshold up,
 * both on the same dB scale. SetFunction stores the function, the ear threshold and the ear and
 * then repaints; Clear drops the function but keeps the grid and titles. PlotArea and PointOf map
 * levels to widget coordinates, and paintEvent draws everything through them. It draws the
 * background, the plateau, the grid and the titles first, then the threshold line, the noise
 * markers and the points.
 */
#include "app/charts/MaskingFunctionPlot.h"

#include "app/charts/AudiogramSymbols.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace {

// Both axes share this range, so one span of 140 dB maps noise and level alike and the plot stays
// square in dB.
constexpr int Lowest = -10;
constexpr int Highest = 130; // room above 120 dB for the marks of no answer
constexpr int Tick = 20;
constexpr char HorizontalTitle[] = "Noise on the other ear (dB)";
constexpr char VerticalTitle[] = "Masked threshold (dB HL)";

} // namespace

MaskingFunctionPlot::MaskingFunctionPlot(QWidget* Parent) : QWidget(Parent) {
    setObjectName("MaskingFunctionPlot");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void MaskingFunctionPlot::SetFunction(const Expected::MaskingFunction& Function,
                                      std::optional<std::int16_t> EarThreshold, ::Ear Ear) {
    m_Function = Function;
    m_EarThreshold = EarThreshold;
    m_Ear = Ear;
    update();
}

void MaskingFunctionPlot::Clear() {
    m_Function.reset();
    update();
}

// The side is the smaller of the width and height left after the labels, so the plot stays square.
// It is never under 10 pixels, even in a tiny widget.
QRectF MaskingFunctionPlot::PlotArea() const {
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    const double left = metrics.horizontalAdvance("120") + line * 1.8;
    const double bottom = line * 2.6;
    const double side = std::min(width() - left - line, height() - bottom - line * 1.6);
    return {left, line * 1.6, std::max(side, 10.0), std::max(side, 10.0)};
}

// Linear map over the shared 140 dB span. With a 280-pixel plot, noise 60 lies (60 + 10) / 140 ×
// 280 = 140 pixels from the left edge. Level 130 lies on the top edge.
QPointF MaskingFunctionPlot::PointOf(double Noise, double Level) const {
    const QRectF plot = PlotArea();
    const double span = Highest - Lowest;
    return {plot.left() + (Noise - Lowest) / span * plot.width(),
            plot.bottom() - (Level - Lowest) / span * plot.height()};
}

QSize MaskingFunctionPlot::sizeHint() const {
    const int line = fontMetrics().height();
    return {line * 18, line * 18};
}

// Width and height both keep room for the longer title, because the vertical title is drawn
// rotated along the plot's height.
QSize MaskingFunctionPlot::minimumSizeHint() const {
    // Room for the axis titles whole along a square plot.
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    const int titles = std::max(metrics.horizontalAdvance(HorizontalTitle),
                                metrics.horizontalAdvance(VerticalTitle)) +
                       line;
    const int left = metrics.horizontalAdvance("120") + line * 2;
    return {std::max(line * 11, left + titles + line), std::max(line * 11, titles + line * 4)};
}

void MaskingFunctionPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = PlotArea();
    const double line = QFontMetricsF(font()).height();
    const QColor ink =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    const QColor accent = isEnabled() ? AudiogramSymbols::EarColour(m_Ear) : QColor(150, 150, 150);

    painter.fillRect(plot, isEnabled() ? Qt::white : palette().color(QPalette::Window));
    // The plateau runs from minimum masking to over-masking, or to the highest noise where no
    // over-masking is known. Only the x of each corner point is used; the y comes from the plot's
    // own edges.
    if (m_Function && m_Function->MinimumMasking) {
        const double end =
            m_Function->OverMasking ? *m_Function->OverMasking : Expected::HighestNoise;
        const QRectF plateau(QPointF(PointOf(*m_Function->MinimumMasking, Highest).x(), plot.top()),
                             QPointF(PointOf(end, Lowest).x(), plot.bottom()));
        painter.fillRect(plateau, isEnabled() ? QColor(255, 236, 170) : QColor(225, 225, 225));
    }
    // Grid lines fall at 0, 20, … 120 dB, seven on each axis. Level labels always go on the left,
    // while the noise labels under the plot may be thinned below.
    for (int level = Lowest + 10; level <= 120; level += Tick) {
        const QPointF across = PointOf(Lowest, level);
        const QPointF up = PointOf(level, Lowest);
        painter.setPen(QPen(QColor(205, 205, 205), 1));
        painter.drawLine(across, QPointF(plot.right(), across.y()));
        painter.drawLine(up, QPointF(up.x(), plot.top()));
        painter.setPen(ink);
        painter.drawText(QRectF(0, across.y() - line / 2, plot.left() - line * 0.3, line),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(level));
        // The noise levels every other grid line where a label of each would crowd.
        const bool crowded = plot.width() / 7 < painter.fontMetrics().horizontalAdvance("120 ");
        // When seven "120 " labels cannot fit across the plot, only levels 0, 40, 80 and 120 keep
        // their noise label.
        if (!crowded || (level - Lowest - 10) % (2 * Tick) == 0) {
            painter.drawText(
                QRectF(up.x() - line * 1.5, plot.bottom() + line * 0.1, line * 3, line),
                Qt::AlignCenter, QString::number(level));
        }
    }
    painter.setPen(ink);
    painter.drawRect(plot);
    // The titles are centred on the plot where they fit along it, and kept inside the widget
    // where they do not.
    const auto along = [](double Centre, double Length, double Room) {
        // The left edge of the text is centred on Centre but clamped into [0, Room − Length]. A
        // 200-pixel title centred at 50 in a 300-pixel widget starts at 0. A title longer than
        // Room also starts at 0.
        return std::clamp(Centre - Length / 2, 0.0, std::max(0.0, Room - Length));
    };
    const double across = painter.fontMetrics().horizontalAdvance(HorizontalTitle);
    painter.drawText(QRectF(along(plot.center().x(), across, width()), plot.bottom() + line * 1.2,
                            across, line),
                     Qt::AlignCenter, HorizontalTitle);
    const double up = painter.fontMetrics().horizontalAdvance(VerticalTitle);
    painter.save();
    // After the translation to the bottom-left corner and the −90° turn, x runs upward, so a
    // widget y becomes height − y. The rectangle's x converts the title's clamped top and bottom
    // into that frame.
    painter.translate(line * 0.1, height());
    painter.rotate(-90);
    painter.drawText(QRectF(height() - along(plot.center().y(), up, height()) - up, 0, up, line),
                     Qt::AlignCenter, VerticalTitle);
    painter.restore();
    // Without a function, only the empty frame, grid and titles are shown.
    if (!m_Function) {
        return;
    }

    if (m_EarThreshold) {
        painter.setPen(QPen(ink, 1, Qt::DashLine));
        const double y = PointOf(Lowest, *m_EarThreshold).y();
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    // Minimum masking named left of its line, over-masking right of its own: close together,
    // the two names still stand apart. Each stays inside the widget.
    const auto markNoise = [&](std::optional<std::int16_t> Noise, const QString& Name,
                               bool NameOnTheLeft) {
        if (!Noise) {
            return;
        }
        const double x = PointOf(*Noise, Lowest).x();
        painter.setPen(QPen(ink, 1.5));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        const QString text = QString("%1 %2").arg(Name).arg(*Noise);
        const double wide = painter.fontMetrics().horizontalAdvance(text) + line * 0.4;
        // The label is clamped so it never starts before 0 or ends past the widget's right edge,
        // whichever side of its line it is on.
        const double left = std::clamp(NameOnTheLeft ? x - wide : x, 0.0, width() - wide);
        painter.drawText(QRectF(left, 0, wide, line * 1.5),
                         (NameOnTheLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
    };
    markNoise(m_Function->MinimumMasking, "min", true);
    markNoise(m_Function->OverMasking, "over", false);

    const double radius = line * 0.25;
    QPolygonF answered;
    // Only the noise levels with a masked answer are joined into the line and drawn as filled
    // dots. A gap in the answers is bridged by the polyline.
    for (const Expected::MaskingPoint& point : m_Function->Points) {
        if (point.Masked.Level) {
            answered << PointOf(point.NoiseLevel, *point.Masked.Level);
        }
    }
    painter.setPen(QPen(accent, 2));
    painter.drawPolyline(answered);
    painter.setBrush(accent);
    for (const QPointF& point : answered) {
        painter.drawEllipse(point, radius, radius);
    }
    painter.setBrush(Qt::NoBrush);
    for (const Expected::MaskingPoint& point : m_Function->Points) {
        if (!point.Masked.Level) {
            // Noise levels with no answer are drawn as open circles at 125 dB. This lies inside
            // the room above 120 dB that the axis keeps for them.
            painter.drawEllipse(PointOf(point.NoiseLevel, 125), radius, radius);
        }
    }
}

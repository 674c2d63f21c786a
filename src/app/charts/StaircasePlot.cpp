/*
 * Draws one threshold search as a chart. Each presentation is a column, and channel 1's level and
 * the masking noise share one dB axis. Show stores the staircase, or none, and repaints.
 * paintEvent then sets a level range from RangeOf, maps presentation numbers and levels through
 * the x and y lambdas, and draws in order the title and legend, the grid, the stored line, the
 * masking line and the level path with its marks. StaircaseTitle names the ear, transducer and
 * frequency.
 */
#include "app/charts/StaircasePlot.h"

#include "app/widgets/ViewText.h"
#include "audiogram/AudiogramNames.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

const QColor RightEar(200, 30, 30);
const QColor LeftEar(30, 60, 200);
const QColor MaskingColour(110, 110, 110);
const QColor StoredColour(20, 140, 60);

// The level axis: whole tens around every level shown, at least 40 dB tall.
struct LevelRange {
    int Low;
    int High;
};

LevelRange RangeOf(const Staircase& Shown) {
    // The out-of-range starting values are replaced by the first level included. paintEvent calls
    // this only for a staircase with at least one step.
    int low = 200;
    int high = -200;
    const auto include = [&](int Level) {
        low = std::min(low, Level);
        high = std::max(high, Level);
    };
    for (const StaircaseStep& step : Shown.Steps) {
        include(step.Level);
        if (step.MaskingLevel) {
            include(*step.MaskingLevel);
        }
    }
    if (Shown.Stored) {
        include(Shown.Stored->Level);
    }
    // The range is padded by 5 dB and then widened to whole tens. Levels 35 to 60 give 30 to 70.
    // Levels 40 to 45 give 30 to 50, which is then stretched to 30 to 70 to keep 40 dB.
    low = static_cast<int>(std::floor((low - 5) / 10.0)) * 10;
    high = static_cast<int>(std::ceil((high + 5) / 10.0)) * 10;
    if (high - low < 40) {
        high = low + 40;
    }
    return {low, high};
}

} // namespace

QString StaircaseTitle(const Staircase& Shown) {
    return QString("%1 %2 %3 Hz")
        .arg(ViewText(EarName(Shown.Ear, true)),
             ViewText(AudiogramNames::Transducer(Shown.Transducer)))
        .arg(Shown.Frequency);
}

StaircasePlot::StaircasePlot(QWidget* Parent) : QWidget(Parent) {
    setObjectName("StaircasePlot");
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void StaircasePlot::Show(std::optional<Staircase> Shown) {
    m_Staircase = std::move(Shown);
    update();
}

QSize StaircasePlot::sizeHint() const {
    const int em = fontMetrics().height();
    return {28 * em, 18 * em};
}

QSize StaircasePlot::minimumSizeHint() const {
    const int em = fontMetrics().height();
    return {18 * em, 12 * em};
}

void StaircasePlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    const int em = metrics.height();
    // No staircase and an empty staircase get different messages, and neither draws axes.
    if (!m_Staircase || m_Staircase->Steps.empty()) {
        painter.drawText(rect().adjusted(em, em, -em, -em), Qt::AlignCenter | Qt::TextWordWrap,
                         m_Staircase ? "No presentation was made here."
                                     : "Pick a point on the audiogram to see how it was found.");
        return;
    }
    const Staircase& shown = *m_Staircase;
    const LevelRange range = RangeOf(shown);
    const int count = static_cast<int>(shown.Steps.size());
    // The left margin fits a "120 dB" label. The top keeps 2.5 lines for the title and legend, and
    // the bottom keeps room for numbers and the axis title.
    const QRectF plot(metrics.horizontalAdvance("120 dB") + em, 2.5 * em,
                      width() - metrics.horizontalAdvance("120 dB") - 2 * em, height() - 5 * em);
    const auto x = [&](double Number) {
        // Each presentation gets an equal slot and sits at its centre. With 4 steps over 400
        // pixels, presentation 1 is 50 pixels in and presentation 4 is 350 pixels in.
        return plot.left() + (Number - 0.5) * plot.width() / count;
    };
    const auto y = [&](double Level) {
        // The range's low level maps to the bottom edge and its high level to the top.
        return plot.bottom() - (Level - range.Low) * plot.height() / (range.High - range.Low);
    };

    // Title and legend.
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRectF(0, 0, width(), 1.4 * em), Qt::AlignCenter, StaircaseTitle(shown));
    painter.drawText(QRectF(plot.left(), 1.2 * em, plot.width(), em), Qt::AlignCenter,
                     "\u25CF response   \u25CB no response   \u25A0 masking   \u2014 stored");

    // Grid: every 10 dB, and every presentation number that fits.
    const QPen gridLine(palette().color(QPalette::Mid), 0);
    const QPen label(palette().color(QPalette::Text));
    for (int level = range.Low; level <= range.High; level += 10) {
        painter.setPen(gridLine);
        painter.drawLine(QPointF(plot.left(), y(level)), QPointF(plot.right(), y(level)));
        painter.setPen(label);
        painter.drawText(QRectF(0, y(level) - em / 2.0, plot.left() - em / 3.0, em),
                         Qt::AlignRight | Qt::AlignVCenter, QString("%1 dB").arg(level));
    }
    // Labels every n-th presentation so that each label has room for "000". With 30 steps,
    // 24-pixel labels and a 360-pixel plot, every = ceil(720 / 360) = 2, which labels 1, 3, 5 and
    // so on.
    const int every = std::max(
        1, static_cast<int>(std::ceil(count * metrics.horizontalAdvance("000") / plot.width())));
    for (int number = 1; number <= count; number += every) {
        painter.drawText(QRectF(x(number) - 2 * em, plot.bottom() + em / 4.0, 4 * em, em),
                         Qt::AlignCenter, QString::number(number));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + 1.3 * em, plot.width(), em),
                     Qt::AlignCenter, "Presentation");
    painter.drawRect(plot);

    // The stored threshold across the whole plot.
    if (shown.Stored) {
        QPen stored(StoredColour, 2, Qt::DashLine);
        painter.setPen(stored);
        // The stored level's line reaches across all presentations. Its caption says whether the
        // stored level was a response or the level of no response.
        const double level = y(shown.Stored->Level);
        painter.drawLine(QPointF(plot.left(), level), QPointF(plot.right(), level));
        painter.drawText(QRectF(plot.left() + em / 3.0, level - 1.1 * em, plot.width(), em),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QString(shown.Stored->Responded ? "stored %1 dB" : "no response at %1 dB")
                             .arg(shown.Stored->Level));
    }

    // The masking noise, its line broken where no noise sounded.
    const double mark = std::max(3.0, em / 3.5);
    painter.setPen(QPen(MaskingColour, 1.5));
    painter.setBrush(MaskingColour);
    for (int i = 0; i < count; ++i) {
        const StaircaseStep& step = shown.Steps[static_cast<std::size_t>(i)];
        if (!step.MaskingLevel) {
            continue;
        }
        const QPointF at(x(step.Number), y(*step.MaskingLevel));
        // A segment joins only two consecutive presentations that both had noise. A presentation
        // without noise breaks the line.
        if (i > 0 && shown.Steps[static_cast<std::size_t>(i - 1)].MaskingLevel) {
            const StaircaseStep& before = shown.Steps[static_cast<std::size_t>(i - 1)];
            painter.drawLine(QPointF(x(before.Number), y(*before.MaskingLevel)), at);
        }
        painter.drawRect(QRectF(at.x() - mark * 0.8, at.y() - mark * 0.8, mark * 1.6, mark * 1.6));
    }

    // Channel 1's levels, joined, with a mark for each answer.
    const QColor ear = shown.Ear == Ear::Right ? RightEar : LeftEar;
    painter.setPen(QPen(ear, 1.5));
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    for (const StaircaseStep& step : shown.Steps) {
        const QPointF at(x(step.Number), y(step.Level));
        // A step numbered 1 starts the path, and every later step extends it.
        step.Number == 1 ? path.moveTo(at) : path.lineTo(at);
    }
    painter.drawPath(path);
    for (const StaircaseStep& step : shown.Steps) {
        // Open marks are filled with the background colour so the level line does not show through
        // them.
        painter.setBrush(step.Responded ? QBrush(ear) : QBrush(palette().color(QPalette::Base)));
        painter.drawEllipse(QPointF(x(step.Number), y(step.Level)), mark, mark);
    }
}

/*
 * Maps each check grade to a symbol, a name and a colour through a single table, so badges, table
 * cells and summaries agree, and builds the text of a check summary for each ear.
 */
#include "app/CheckMarkStyle.h"

#include <QPainter>

namespace CheckMarkStyle {

namespace {

using AudiogramCheck::Mark;

struct Style {
    const char* Symbol;
    const char* Name;
    QColor Colour;
};

Style StyleOf(Mark Grade) {
    switch (Grade) {
    case Mark::Correct:
        return {"\u2713", "correct", QColor(0, 130, 40)};
    case Mark::Close:
        return {"\u2248", "close", QColor(210, 120, 0)};
    case Mark::Wrong:
        return {"\u2717", "wrong", QColor(40, 40, 40)};
    case Mark::MaskingNeeded:
        return {"M", "masking needed", QColor(130, 40, 160)};
    case Mark::Dilemma:
        return {"D", "masking dilemma", QColor(0, 100, 150)};
    }
    // Reached only for a value outside the enumerators, which gets a grey question mark and an
    // empty name.
    return {"?", "", Qt::gray};
}

} // namespace

QString Symbol(Mark Grade) {
    return QString::fromUtf8(StyleOf(Grade).Symbol);
}

QString Name(Mark Grade) {
    return StyleOf(Grade).Name;
}

QColor Colour(Mark Grade) {
    return StyleOf(Grade).Colour;
}

void PaintBadge(QPainter& Painter, const QRectF& Badge, Mark Grade) {
    // Saving and restoring leave the caller's pen, brush and font as they were.
    Painter.save();
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Colour(Grade));
    // Corners are rounded at a quarter of the badge's width and height.
    Painter.drawRoundedRect(Badge, Badge.width() * 0.25, Badge.height() * 0.25);
    QFont font = Painter.font();
    font.setBold(true);
    // The symbol is 80 percent of the badge's height, and at least 6 px: a 20-px badge gets 16-px
    // text.
    font.setPixelSize(std::max(6, static_cast<int>(Badge.height() * 0.8)));
    Painter.setFont(font);
    Painter.setPen(Qt::white);
    Painter.drawText(Badge, Qt::AlignCenter, Symbol(Grade));
    Painter.restore();
}

QString Summary(const AudiogramCheck::Result& Check) {
    QStringList lines;
    // Ears are indexed 0 for left and 1 for right, so visiting 1 first puts the right ear on top.
    for (const std::size_t ear : {std::size_t{1}, std::size_t{0}}) {
        const AudiogramCheck::EarSummary& counts = Check.Ears[ear];
        QString line = QString("%1: %2 correct, %3 close, %4 wrong, %5 masking needed, %6 missing")
                           .arg(ear == 1 ? "Right" : "Left")
                           .arg(counts.Correct)
                           .arg(counts.Close)
                           .arg(counts.Wrong)
                           .arg(counts.MaskingNeeded)
                           .arg(counts.Missing);
        // The dilemma count appears only when at least one point is in a dilemma.
        if (counts.Dilemma > 0) {
            line += QString(", %1 in a masking dilemma").arg(counts.Dilemma);
        }
        lines << line;
    }
    return lines.join('\n');
}

} // namespace CheckMarkStyle

/*
 * Maps each check grade to a symbol and a colour, paints grade badges, and wraps the check's word
 * functions as Qt strings. Symbol, Colour and PaintBadge all read the one StyleOf table, so a
 * badge's glyph and fill always agree.
 */
#include "app/charts/CheckMarkStyle.h"

#include "app/widgets/ViewText.h"
#include "audiogram/CheckWords.h"

#include <QPainter>

namespace CheckMarkStyle {

namespace {

using AudiogramCheck::Mark;

struct Style {
    const char* Symbol;
    QColor Colour;
};

// A value outside the five grades falls back to a grey question mark.
Style StyleOf(Mark Grade) {
    switch (Grade) {
    case Mark::Correct:
        return {"\u2713", QColor(0, 130, 40)};
    case Mark::Close:
        return {"\u2248", QColor(210, 120, 0)};
    case Mark::Wrong:
        return {"\u2717", QColor(40, 40, 40)};
    case Mark::MaskingNeeded:
        return {"M", QColor(130, 40, 160)};
    case Mark::Dilemma:
        return {"D", QColor(0, 100, 150)};
    }
    return {"?", Qt::gray};
}

} // namespace

QString Symbol(Mark Grade) {
    return QString::fromUtf8(StyleOf(Grade).Symbol);
}

QString Name(Mark Grade) {
    return ViewText(CheckWords::GradeName(Grade));
}

QColor Colour(Mark Grade) {
    return StyleOf(Grade).Colour;
}

// Corners are rounded by a quarter of the badge's size. The glyph is bold at 80% of the badge's
// height, at least 6 px: a 14 px badge gets 11 px text. save/restore leaves the caller's pen,
// brush and font as they were.
void PaintBadge(QPainter& Painter, const QRectF& Badge, Mark Grade) {
    Painter.save();
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Colour(Grade));
    Painter.drawRoundedRect(Badge, Badge.width() * 0.25, Badge.height() * 0.25);
    QFont font = Painter.font();
    font.setBold(true);
    font.setPixelSize(std::max(6, static_cast<int>(Badge.height() * 0.8)));
    Painter.setFont(font);
    Painter.setPen(Qt::white);
    Painter.drawText(Badge, Qt::AlignCenter, Symbol(Grade));
    Painter.restore();
}

QString Summary(const AudiogramCheck::Result& Check) {
    return QString::fromStdString(CheckWords::Summary(Check));
}

} // namespace CheckMarkStyle

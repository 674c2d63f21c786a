#pragma once

#include "audiogram/AudiogramCheck.h"

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// How the check's marks look, on the chart and in reports.
namespace CheckMarkStyle {

QString Symbol(AudiogramCheck::Mark Mark); // ✓ ≈ ✗ M
QString Name(AudiogramCheck::Mark Mark);   // "correct", "close", "wrong", "masking needed"
QColor Colour(AudiogramCheck::Mark Mark);

// A filled badge with the mark's symbol in white.
void PaintBadge(QPainter& Painter, const QRectF& Badge, AudiogramCheck::Mark Mark);

// "Right: 3 correct, 1 close, 0 wrong, 1 masking needed, 8 missing" for each ear, right first.
QString Summary(const AudiogramCheck::Result& Check);

} // namespace CheckMarkStyle

#pragma once

#include "audiogram/AudiogramCheck.h"

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// How the check's marks look, on the chart and in reports.
namespace CheckMarkStyle {

QString Symbol(AudiogramCheck::Mark Mark); // ✓ ≈ ✗ M D
QString Name(AudiogramCheck::Mark Mark);   // CheckWords::GradeName
QColor Colour(AudiogramCheck::Mark Mark);

// A filled badge with the mark's symbol in white.
void PaintBadge(QPainter& Painter, const QRectF& Badge, AudiogramCheck::Mark Mark);

// CheckWords::Summary: a line for each ear, right first, and the accuracy.
QString Summary(const AudiogramCheck::Result& Check);

} // namespace CheckMarkStyle

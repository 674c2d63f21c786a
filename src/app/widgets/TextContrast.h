#pragma once

#include <QColor>

// Contrast between two colours as the web content accessibility guidelines measure it, from 1
// (none) to 21 (black on white); text should keep at least 4.5.
double ContrastRatio(const QColor& A, const QColor& B);

// Black or white, whichever stands out more on Background.
QColor ReadableTextOn(const QColor& Background);

/*
 * Computes two colours' contrast ratio from their relative luminance, and picks black or white
 * text for a background.
 */
#include "app/widgets/TextContrast.h"

#include <algorithm>
#include <cmath>

namespace {

// Relative luminance of a colour in the sRGB space.
double Luminance(const QColor& Colour) {
    const auto linear = [](double Channel) {
        return Channel <= 0.03928 ? Channel / 12.92 : std::pow((Channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(Colour.redF()) + 0.7152 * linear(Colour.greenF()) +
           0.0722 * linear(Colour.blueF());
}

} // namespace

double ContrastRatio(const QColor& A, const QColor& B) {
    const double a = Luminance(A);
    const double b = Luminance(B);
    // Lighter over darker, each plus 0.05: white on black gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableTextOn(const QColor& Background) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // A tie goes to black.
    return ContrastRatio(Background, black) >= ContrastRatio(Background, white) ? black : white;
}

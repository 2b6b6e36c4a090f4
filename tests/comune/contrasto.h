// The contrast the Web's accessibility guidelines ask of text (4.5:1) and graphics (3:1),
// measured in the tests on what the windows draw.
#pragma once

#include <QRgb>
#include <algorithm>
#include <cmath>

// Relative luminance of an sRGB colour, and the contrast ratio of two colours (1 to 21).
inline double luminanza(QRgb colore)
{
    const auto lineare = [](int componente) {
        const double c = componente / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineare(qRed(colore)) + 0.7152 * lineare(qGreen(colore)) + 0.0722 * lineare(qBlue(colore));
}

inline double contrasto(QRgb a, QRgb b)
{
    const double la = luminanza(a);
    const double lb = luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

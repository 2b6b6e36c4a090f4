// Relative luminance and contrast as the Web's accessibility guidelines define them, for sRGB.
#include "importa/colorianteprima.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double contrastoTesto = 4.5;

double luminanza(const QColor& colore)
{
    const auto lineare = [](float componente) {
        const double c = componente;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colore.toRgb();
    return 0.2126 * lineare(rgb.redF()) + 0.7152 * lineare(rgb.greenF()) + 0.0722 * lineare(rgb.blueF());
}

// `quanto` of `sopra` over `sotto`, opaque.
QColor miscela(const QColor& sotto, const QColor& sopra, double quanto)
{
    const auto canale = [quanto](int da, int a) { return static_cast<int>(std::lround(da + (a - da) * quanto)); };
    return QColor(
        canale(sotto.red(), sopra.red()), canale(sotto.green(), sopra.green()), canale(sotto.blue(), sopra.blue()));
}

}  // namespace

double contrasto(const QColor& a, const QColor& b)
{
    const double la = luminanza(a);
    const double lb = luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor sfondoScartata(const QPalette& tavolozza)
{
    const QColor base = tavolozza.color(QPalette::Base);
    const QColor testo = tavolozza.color(QPalette::Text);
    const QColor rosso(220, 40, 40);
    // The strongest tint first, lighter ones while the text would not stand out enough.
    for (int passo = 30; passo > 0; passo -= 2) {
        const QColor sfondo = miscela(base, rosso, passo / 100.0);
        if (contrasto(testo, sfondo) >= contrastoTesto) return sfondo;
    }
    return base;
}

QColor testoSaltata(const QPalette& tavolozza)
{
    const QColor base = tavolozza.color(QPalette::Base);
    const QColor testo = tavolozza.color(QPalette::Text);
    // Halfway to Base at most, and only as far as it still reads as text.
    for (int passo = 50; passo > 0; passo -= 2) {
        const QColor tenue = miscela(testo, base, passo / 100.0);
        if (contrasto(tenue, base) >= contrastoTesto) return tenue;
    }
    return testo;
}

/*
 * Measures how far apart two colours are to the eye and picks or mixes colours that can be seen on
 * a given background. Each colour is reduced to a luminance, two luminances give a ratio, and both
 * the search for a readable shade and the choice of a focus colour test that ratio.
 */
#include "accessibile/colori.h"

#include <algorithm>
#include <cmath>

namespace {

// A focus mark needs 3:1; styles shade a control's background a little either way (a gradient,
// a lighter edge), so the mark is held to more against the plain background.
constexpr double contrastoSegno = 4.5;

double luminanza(const QColor& colore)
{
    // The weights below hold for linear light, so the sRGB curve is undone first on each 0 to 1
    // component.
    const auto lineare = [](float componente) {
        const double c = componente;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colore.toRgb();
    return 0.2126 * lineare(rgb.redF()) + 0.7152 * lineare(rgb.greenF()) + 0.0722 * lineare(rgb.blueF());
}

}  // namespace

double contrasto(const QColor& a, const QColor& b)
{
    const double la = luminanza(a);
    const double lb = luminanza(b);
    // The lighter goes on top, so the arguments' order does not matter. White on black gives 1.05
    // / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor miscela(const QColor& sotto, const QColor& sopra, double quanto)
{
    const auto canale = [quanto](int da, int a) { return static_cast<int>(std::lround(da + (a - da) * quanto)); };
    return QColor(
        canale(sotto.red(), sopra.red()), canale(sotto.green(), sopra.green()), canale(sotto.blue(), sopra.blue()));
}

QColor leggibileSu(const QColor& colore, const QColor& sfondo, double minimo)
{
    const QColor verso =
        contrasto(Qt::white, sfondo) > contrasto(Qt::black, sfondo) ? QColor(Qt::white) : QColor(Qt::black);
    for (int passo = 0; passo <= 100; passo += 5) {
        const QColor sfumato = miscela(colore, verso, passo / 100.0);
        if (contrasto(sfumato, sfondo) >= minimo) return sfumato;
    }
    // Reached when even the full shade falls short of `minimo`, so the result can still have less
    // contrast than asked.
    return verso;
}

QColor coloreFuoco(const QPalette& tavolozza, const QColor& sfondo)
{
    const QColor evidenza = tavolozza.color(QPalette::Highlight);
    if (contrasto(evidenza, sfondo) >= contrastoSegno) return evidenza;
    const QColor testi[] = {tavolozza.color(QPalette::Text), tavolozza.color(QPalette::WindowText)};
    return *std::max_element(std::begin(testi), std::end(testi), [&sfondo](const QColor& a, const QColor& b) {
        return contrasto(a, sfondo) < contrasto(b, sfondo);
    });
}

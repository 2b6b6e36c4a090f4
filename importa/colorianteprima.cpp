// The preview's marks, each kept as readable as the guidelines ask of text.
#include "importa/colorianteprima.h"

#include "accessibile/colori.h"

namespace {

constexpr double contrastoTesto = 4.5;

}  // namespace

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

// The breakdown's first place on the screen.
#include "app/posizionedettaglio.h"

#include <algorithm>

QRect posizioneDettaglio(
    const QRect& principale, const QRect& risultati, QSize voluta, QSize minima, const QRect& schermo)
{
    QSize dimensione = voluta.boundedTo(schermo.size());
    int x = 0;
    if (dimensione.width() <= schermo.right() - principale.right()) {
        x = principale.right() + 1;
    } else if (dimensione.width() <= principale.left() - schermo.left()) {
        x = principale.left() - dimensione.width();
    } else {
        // Narrowed beside the results box when that is enough to leave it in sight; otherwise it
        // is covered however narrow the breakdown, which keeps its width then.
        const int dopo = schermo.right() - risultati.right();
        const int prima = risultati.left() - schermo.left();
        if (std::max(dopo, prima) >= minima.width()) {
            dimensione.setWidth(std::min(dimensione.width(), std::max(dopo, prima)));
            x = dopo >= prima ? risultati.right() + 1 : risultati.left() - dimensione.width();
        } else {
            x = schermo.right() + 1 - dimensione.width();
        }
    }
    x = std::clamp(x, schermo.left(), schermo.right() + 1 - dimensione.width());
    const int y = std::clamp(principale.top(), schermo.top(), schermo.bottom() + 1 - dimensione.height());
    return {QPoint(x, y), dimensione};
}

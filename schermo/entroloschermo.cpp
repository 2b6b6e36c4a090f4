// A window's frame and its place on the screen.
#include "schermo/entroloschermo.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

QMargins corniceDi(const QWidget& finestra)
{
    // A window just shown has its frame only once the window manager has drawn it.
    const bool propria = finestra.isVisible() && finestra.frameGeometry() != finestra.geometry();
    const QWidget* incorniciata = propria || !finestra.parentWidget() ? &finestra : finestra.parentWidget()->window();
    const QRect fuori = incorniciata->frameGeometry();
    const QRect dentro = incorniciata->geometry();
    const QMargins cornice(dentro.left() - fuori.left(),
                           dentro.top() - fuori.top(),
                           fuori.right() - dentro.right(),
                           fuori.bottom() - dentro.bottom());
    // At a fractional scale each side is rounded to whole pixels, and so are the window's place
    // and size: a pixel more on the right and below makes room for what the rounding took off.
    const qreal scala = incorniciata->devicePixelRatio();
    if (cornice.isNull() || scala == std::floor(scala)) return cornice;
    return cornice + QMargins(0, 0, 1, 1);
}

void entroLoSchermo(QWidget& finestra)
{
    const QRect schermo = finestra.screen()->availableGeometry();
    // A window's position is its frame's, known or not.
    const QRect fuori(finestra.pos(), finestra.size().grownBy(corniceDi(finestra)));
    const auto dentro = [](int inizio, int lunghezza, int primo, int spazio) {
        return lunghezza > spazio ? inizio : std::clamp(inizio, primo, primo + spazio - lunghezza);
    };
    const QPoint posto(dentro(fuori.left(), fuori.width(), schermo.left(), schermo.width()),
                       dentro(fuori.top(), fuori.height(), schermo.top(), schermo.height()));
    if (posto != fuori.topLeft()) finestra.move(posto);
}

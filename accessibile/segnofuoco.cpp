#include "accessibile/segnofuoco.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

#include "accessibile/colori.h"

void disegnaSegnoFuoco(QPainter& pittore, const QRect& dove, const QPalette& tavolozza, const QColor& sfondo)
{
    constexpr int spessore = 2;
    pittore.save();
    QPen penna(coloreFuoco(tavolozza, sfondo), spessore);
    penna.setJoinStyle(Qt::MiterJoin);
    pittore.setPen(penna);
    pittore.setBrush(Qt::NoBrush);
    // The pen is centred on the path: half its width in from each edge.
    pittore.drawRect(QRectF(dove).adjusted(spessore / 2.0, spessore / 2.0, -spessore / 2.0, -spessore / 2.0));
    pittore.restore();
}

void segnaFuocoDaSubito(QWidget& finestra)
{
    finestra.setAttribute(Qt::WA_KeyboardFocusChange);
}

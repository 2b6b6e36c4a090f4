// Draws the program's icon: a gold coin behind three rising green bars, the growth the
// program measures.
#include "about/iconaprogramma.h"

#include <QPainter>

QPixmap iconaProgramma(qreal scala)
{
    constexpr int lato = 32;
    const int pixel = qRound(lato * scala);
    QPixmap icona(pixel, pixel);
    icona.setDevicePixelRatio(scala);
    icona.fill(Qt::transparent);
    QPainter p(&icona);
    // Sharp edges at its own size; smoothed where a point is not a whole number of pixels.
    p.setRenderHint(QPainter::Antialiasing, scala != 1.0);

    p.setPen(QPen(QColor(128, 128, 0), 2));
    p.setBrush(QColor(255, 255, 0));
    p.drawEllipse(QRect(2, 2, 27, 27));

    p.setPen(QColor(0, 0, 0));
    p.setBrush(QColor(0, 128, 0));
    const int altezze[] = {8, 14, 20};
    for (int i = 0; i < 3; ++i) p.drawRect(QRect(8 + i * 6, 26 - altezze[i], 4, altezze[i]));

    p.setPen(QPen(QColor(128, 0, 0), 2));
    p.drawLine(QPoint(6, 16), QPoint(25, 5));
    return icona;
}

QIcon iconaFinestra()
{
    QIcon icona;
    for (const qreal scala : {1.0, 1.5, 2.0}) icona.addPixmap(iconaProgramma(scala));
    return icona;
}

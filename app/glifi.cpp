// The four button pictures, each drawn once in colour and once greyed (a dark picture over a
// light one shifted by a pixel, as disabled glyphs have always looked), in colours that stand out
// from the button's own: the classic dark inks on a light button, lighter ones on a dark button.
#include "app/glifi.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int lato = 18;

struct Inchiostro {
    QColor tratto;
    QColor riempimento;
    QColor accento;
};

void disegnaPorta(QPainter& p, const Inchiostro& i)
{
    p.setPen(QPen(i.tratto, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(3, 1, 10, 15));
    const QPolygon anta({QPoint(3, 1), QPoint(9, 3), QPoint(9, 17), QPoint(3, 16)});
    p.setBrush(i.riempimento);
    p.drawPolygon(anta);
    p.setPen(QPen(i.accento, 2));
    p.drawPoint(QPoint(7, 10));
}

void disegnaSpunta(QPainter& p, const Inchiostro& i)
{
    p.setPen(QPen(i.riempimento, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolyline(QPolygon({QPoint(3, 9), QPoint(7, 13), QPoint(15, 4)}));
}

void disegnaDomanda(QPainter& p, const Inchiostro& i)
{
    QFont carattere = p.font();
    carattere.setBold(true);
    carattere.setPixelSize(17);
    p.setFont(carattere);
    p.setPen(i.riempimento);
    p.drawText(QRect(0, 0, lato, lato), Qt::AlignCenter, QStringLiteral("?"));
}

void disegnaFrecce(QPainter& p, const Inchiostro& i)
{
    p.setPen(QPen(i.riempimento, 2));
    p.setBrush(Qt::NoBrush);
    const QRect cerchio(3, 3, 12, 12);
    p.drawArc(cerchio, 20 * 16, 140 * 16);
    p.drawArc(cerchio, 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(i.riempimento);
    // Arrowheads at the end of each arc, pointing along the turn.
    p.drawPolygon(QPolygon({QPoint(1, 7), QPoint(7, 7), QPoint(4, 11)}));
    p.drawPolygon(QPolygon({QPoint(11, 11), QPoint(17, 11), QPoint(14, 7)}));
}

void disegna(QPainter& p, TBottoneBitmap::Glifo glifo, const Inchiostro& inchiostro)
{
    switch (glifo) {
        case TBottoneBitmap::Glifo::Porta: disegnaPorta(p, inchiostro); break;
        case TBottoneBitmap::Glifo::Spunta: disegnaSpunta(p, inchiostro); break;
        case TBottoneBitmap::Glifo::Domanda: disegnaDomanda(p, inchiostro); break;
        case TBottoneBitmap::Glifo::Frecce: disegnaFrecce(p, inchiostro); break;
        case TBottoneBitmap::Glifo::Nessuno: break;
    }
}

// The colour of a picture's fill: the classic one on a light button, a lighter one of the same
// hue on a dark button, where navy and dark green would vanish.
QColor riempimento(TBottoneBitmap::Glifo glifo, bool bottoneScuro)
{
    switch (glifo) {
        case TBottoneBitmap::Glifo::Porta: return bottoneScuro ? QColor(208, 208, 64) : QColor(128, 128, 0);
        case TBottoneBitmap::Glifo::Domanda: return bottoneScuro ? QColor(160, 192, 255) : QColor(0, 0, 128);
        case TBottoneBitmap::Glifo::Spunta:
        case TBottoneBitmap::Glifo::Frecce:
        case TBottoneBitmap::Glifo::Nessuno: break;
    }
    return bottoneScuro ? QColor(96, 208, 96) : QColor(0, 128, 0);
}

QPixmap figura(TBottoneBitmap::Glifo glifo, const QPalette& tavolozza, qreal scala, bool attivo)
{
    // Drawn in the same coordinates at every scale: the painter takes the pixmap's ratio.
    QPixmap pixmap(QSize(lato, lato) * scala);
    pixmap.setDevicePixelRatio(scala);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    if (attivo) {
        const bool bottoneScuro = tavolozza.color(QPalette::Button).lightness() < 128;
        // The outline takes the caption's colour, which reads on the button whatever its colour.
        disegna(
            p, glifo, {tavolozza.color(QPalette::ButtonText), riempimento(glifo, bottoneScuro), QColor(255, 255, 0)});
    } else {
        const QColor luce = tavolozza.color(QPalette::Light);
        const QColor ombra = tavolozza.color(QPalette::Dark);
        p.translate(1, 1);
        disegna(p, glifo, {luce, luce, luce});
        p.translate(-1, -1);
        disegna(p, glifo, {ombra, ombra, ombra});
    }
    return pixmap;
}

}  // namespace

QIcon disegnaGlifo(TBottoneBitmap::Glifo glifo, const QPalette& tavolozza, qreal scala)
{
    QIcon icona;
    if (glifo == TBottoneBitmap::Glifo::Nessuno) return icona;
    icona.addPixmap(figura(glifo, tavolozza, scala, true), QIcon::Normal);
    icona.addPixmap(figura(glifo, tavolozza, scala, false), QIcon::Disabled);
    return icona;
}

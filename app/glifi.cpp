// The four button pictures, each drawn once in colour and once greyed (a grey picture over a
// white one shifted by a pixel, as disabled glyphs have always looked).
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
    case TBottoneBitmap::Glifo::Porta:
        disegnaPorta(p, inchiostro);
        break;
    case TBottoneBitmap::Glifo::Spunta:
        disegnaSpunta(p, inchiostro);
        break;
    case TBottoneBitmap::Glifo::Domanda:
        disegnaDomanda(p, inchiostro);
        break;
    case TBottoneBitmap::Glifo::Frecce:
        disegnaFrecce(p, inchiostro);
        break;
    case TBottoneBitmap::Glifo::Nessuno:
        break;
    }
}

QPixmap figura(TBottoneBitmap::Glifo glifo, bool attivo)
{
    QPixmap pixmap(lato, lato);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    if (attivo) {
        const QColor colore = glifo == TBottoneBitmap::Glifo::Porta    ? QColor(128, 128, 0)
                              : glifo == TBottoneBitmap::Glifo::Domanda ? QColor(0, 0, 128)
                                                                         : QColor(0, 128, 0);
        disegna(p, glifo, {Qt::black, colore, QColor(255, 255, 0)});
    } else {
        const QColor bianco(255, 255, 255);
        const QColor grigio(128, 128, 128);
        p.translate(1, 1);
        disegna(p, glifo, {bianco, bianco, bianco});
        p.translate(-1, -1);
        disegna(p, glifo, {grigio, grigio, grigio});
    }
    return pixmap;
}

}  // namespace

QIcon disegnaGlifo(TBottoneBitmap::Glifo glifo)
{
    QIcon icona;
    if (glifo == TBottoneBitmap::Glifo::Nessuno)
        return icona;
    icona.addPixmap(figura(glifo, true), QIcon::Normal);
    icona.addPixmap(figura(glifo, false), QIcon::Disabled);
    return icona;
}

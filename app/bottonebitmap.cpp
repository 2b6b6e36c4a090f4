// Paints the button's bevel, then its glyph centred above its caption.
#include "app/bottonebitmap.h"

#include <QEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "accessibile/segnofuoco.h"
#include "app/glifi.h"

namespace {

constexpr int latoGlifo = 18;
constexpr int margine = 3;

}  // namespace

TBottoneBitmap::TBottoneBitmap(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(true);
}

TBottoneBitmap::Glifo TBottoneBitmap::glifo() const
{
    return tipo;
}

void TBottoneBitmap::setGlifo(Glifo glifo)
{
    tipo = glifo;
    disegnaFigura();
    update();
}

void TBottoneBitmap::disegnaFigura()
{
    scalaFigura = devicePixelRatio();
    figura = disegnaGlifo(tipo, palette(), scalaFigura);
}

void TBottoneBitmap::changeEvent(QEvent* evento)
{
    // The picture's colours follow the button's: drawn again for a light or a dark palette.
    if (evento->type() == QEvent::PaletteChange) setGlifo(tipo);
    QPushButton::changeEvent(evento);
}

void TBottoneBitmap::focusInEvent(QFocusEvent* evento)
{
    predefinitoDalFocus = !isDefault();
    QPushButton::focusInEvent(evento);
}

void TBottoneBitmap::focusOutEvent(QFocusEvent* evento)
{
    // Outside a dialog an auto-default button stops being the default when it loses the focus,
    // even the one set as default; Enter in the fields still clicks that one, so it stays so.
    // The focus can also leave before it arrived, when a refused field takes it straight back.
    const bool restaPredefinito = isDefault() && !predefinitoDalFocus;
    predefinitoDalFocus = false;
    QPushButton::focusOutEvent(evento);
    if (restaPredefinito) setDefault(true);
}

void TBottoneBitmap::paintEvent(QPaintEvent*)
{
    // A button shown on a screen of another scale than the one it was made for, or moved there.
    if (devicePixelRatio() != scalaFigura) disegnaFigura();
    QStylePainter pittore(this);
    QStyleOptionButton opzione;
    initStyleOption(&opzione);
    pittore.drawControl(QStyle::CE_PushButtonBevel, opzione);

    const QRect interno = style()->subElementRect(QStyle::SE_PushButtonContents, &opzione, this);
    const int spinta = isDown() ? style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opzione, this) : 0;
    const int altezzaTesto = fontMetrics().height();
    const int alto = interno.top() + (interno.height() - latoGlifo - margine - altezzaTesto) / 2 + spinta;

    // At the picture's own size: at 125 % the 18 pixels are 22.5 of the screen's, and the picture
    // of 23 fitted to them would blur.
    const QPoint angoloGlifo(interno.left() + (interno.width() - latoGlifo) / 2 + spinta, alto);
    pittore.drawPixmap(
        angoloGlifo,
        figura.pixmap(QSize(latoGlifo, latoGlifo), devicePixelRatio(), isEnabled() ? QIcon::Normal : QIcon::Disabled));

    const QRect rettangoloTesto(interno.left() + spinta, alto + latoGlifo + margine, interno.width(), altezzaTesto);
    pittore.drawItemText(
        rettangoloTesto, Qt::AlignHCenter | Qt::AlignTop, palette(), isEnabled(), text(), QPalette::ButtonText);

    if (hasFocus()) disegnaSegnoFuoco(pittore, interno, palette(), palette().color(QPalette::Button));
}

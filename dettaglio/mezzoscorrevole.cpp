// The middle's size: its contents' least size, within the limit, with room for the scroll bars
// the limit brings.
#include "dettaglio/mezzoscorrevole.h"

#include <QEvent>
#include <QScrollBar>
#include <algorithm>

TMezzoScorrevole::TMezzoScorrevole(QWidget* parent) : QScrollArea(parent) {}

void TMezzoScorrevole::impostaLimite(QSize limite)
{
    if (limite == limite_) return;
    limite_ = limite;
    updateGeometry();
}

QSize TMezzoScorrevole::minimumSizeHint() const
{
    if (!widget()) return QScrollArea::minimumSizeHint();
    const QSize cornice(2 * frameWidth(), 2 * frameWidth());
    const QSize intero = widget()->minimumSizeHint() + cornice;
    QSize minimo = intero.boundedTo(limite_);
    // Cut short one way, it scrolls that way, and the scroll bar takes room across.
    if (minimo.height() < intero.height())
        minimo.setWidth(std::min(intero.width() + verticalScrollBar()->sizeHint().width(), limite_.width()));
    if (minimo.width() < intero.width())
        minimo.setHeight(std::min(intero.height() + horizontalScrollBar()->sizeHint().height(), limite_.height()));
    return minimo;
}

QSize TMezzoScorrevole::sizeHint() const
{
    if (!widget()) return QScrollArea::sizeHint();
    const QSize voluta = widget()->sizeHint() + QSize(2 * frameWidth(), 2 * frameWidth());
    return voluta.boundedTo(limite_).expandedTo(minimumSizeHint());
}

bool TMezzoScorrevole::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == widget() && evento->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::eventFilter(oggetto, evento);
}

/*
 * Works by scope: the object must be built before the dialog opens and destroyed after it has
 * closed.
 */
#include "accessibile/ritornofuoco.h"

#include <QApplication>

TRitornoFuoco::TRitornoFuoco() : finestra_(QApplication::activeWindow()), fuoco_(QApplication::focusWidget()) {}

TRitornoFuoco::~TRitornoFuoco()
{
    if (!finestra_ || !finestra_->isVisible()) return;
    finestra_->activateWindow();
    if (fuoco_ && fuoco_->window() == finestra_ && fuoco_->isEnabled() && fuoco_->isVisible())
        fuoco_->setFocus(Qt::OtherFocusReason);
}

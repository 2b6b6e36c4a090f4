// What a window last said to a screen reader without moving the focus, as a screen reader reads
// it: the text of the window's alert, or nothing when it has said nothing yet.
#pragma once

#include <QAccessible>
#include <QString>
#include <QTest>
#include <QWidget>

#include "accessibile/annuncio.h"

inline QString ultimoAnnuncio(QWidget* finestra)
{
    auto* annuncio = finestra->window()->findChild<TAnnuncio*>(QString(), Qt::FindDirectChildrenOnly);
    if (!annuncio) return {};
    QAccessibleInterface* accessibile = QAccessible::queryAccessibleInterface(annuncio);
    if (accessibile->role() != QAccessible::AlertMessage) return QStringLiteral("(not an alert)");
    return accessibile->text(QAccessible::Name);
}

// One factory for all the classes given a role; Qt asks it before its own.
#include "accessibile/ruoli.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QString>
#include <QWidget>

namespace {

QHash<QString, QAccessible::Role>& ruoli()
{
    static QHash<QString, QAccessible::Role> assegnati;
    return assegnati;
}

QAccessibleInterface* interfaccia(const QString& classe, QObject* oggetto)
{
    const auto ruolo = ruoli().constFind(classe);
    if (ruolo == ruoli().cend() || !oggetto || !oggetto->isWidgetType()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(oggetto), *ruolo);
}

}  // namespace

void assegnaRuolo(const QString& classe, QAccessible::Role ruolo)
{
    if (ruoli().isEmpty()) QAccessible::installFactory(interfaccia);
    ruoli().insert(classe, ruolo);
}

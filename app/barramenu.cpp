/*
 * Builds the menu bar as a child of the window from actions made elsewhere, so an entry shares its
 * shortcut and enabled state with the other places offering the same action.
 */
#include "app/barramenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

QMenuBar* creaBarraMenu(QWidget* finestra, const AzioniBarra& azioni)
{
    auto* barra = new QMenuBar(finestra);
    barra->setObjectName(QStringLiteral("barraMenu"));
    // Taken by position, so the list needs at least six actions in the agreed order; the last, at
    // 5, goes right below the first.
    const QList<QAction*>& documenti = azioni.documenti;
    QMenu* file = barra->addMenu(QStringLiteral("&File"));
    file->addAction(documenti.at(0));
    file->addAction(documenti.at(5));
    file->addSeparator();
    file->addActions({documenti.at(1), documenti.at(2)});
    file->addSeparator();
    file->addActions({documenti.at(3), documenti.at(4)});
    file->addSeparator();
    file->addAction(azioni.esci);
    QMenu* calcolo = barra->addMenu(QStringLiteral("&Calcolo"));
    calcolo->addActions({azioni.calcola, azioni.dettaglio, azioni.anni, azioni.copia});
    calcolo->addSeparator();
    calcolo->addAction(azioni.pulisci);
    barra->addMenu(QStringLiteral("&?"))->addAction(azioni.informazioni);
    return barra;
}

// The main window's menu bar, above its client area as on Windows: "File", "Calcolo" and "?",
// the names Italian desktop programs use, holding the actions the window already answers, with
// their shortcuts shown. The window's buttons and labels take no Alt key, so the menus' own
// (Alt+F, Alt+C, Alt+?) take none from them.
#pragma once

#include <QList>

class QAction;
class QMenuBar;
class QWidget;

struct AzioniBarra {
    // Apri, Salva, Salva con nome, Importa movimenti, Incolla movimenti and the recent documents'
    // submenu, in the order TDocumenti::azioni gives them.
    QList<QAction*> documenti;
    QAction* esci;
    QAction* calcola;
    QAction* dettaglio;
    QAction* anni;
    QAction* copia;  // the results, also in the results box's context menu
    QAction* pulisci;
    QAction* informazioni;
};

QMenuBar* creaBarraMenu(QWidget* finestra, const AzioniBarra& azioni);

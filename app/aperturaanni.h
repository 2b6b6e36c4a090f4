// TAperturaAnni: the main window's way into the statement year by year. "Anno per anno…" answers
// Ctrl+Y in the main window, the breakdown and the statement itself, and stands in the menus that
// hold "Dettaglio del calcolo…"; Ctrl+S saves from the statement too. Ctrl+Y, Redo for a text
// field on Windows, opens the statement from the main window's fields as well. The window is made the first time it
// opens; from then on it follows the fields as they change and each document opened, and hands the values typed to the
// document.
#pragma once

#include <QObject>
#include <functional>

#include "calcolo/calcolo.h"
#include "calcolo/campi.h"

class QAction;
class QWidget;
class TAnnoPerAnno;
class TDocumenti;

class TAperturaAnni : public QObject {
    Q_OBJECT

public:
    // leggi gives the main window's fields; calcolo the settings and the clock it calculates with.
    TAperturaAnni(QWidget* finestra,
                  TDocumenti* documenti,
                  std::function<morvela::Campi()> leggi,
                  const morvela::Calcolo& calcolo);

    QAction* azione() const { return azione_; }

public Q_SLOTS:
    void apri();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QWidget* finestra_;
    TDocumenti* documenti_;
    std::function<morvela::Campi()> leggi_;
    const morvela::Calcolo& calcolo_;
    QAction* azione_;
    TAnnoPerAnno* anni_ = nullptr;
    // The values typed are being handed to the document: the change it signals is this one.
    bool consegna_ = false;
};

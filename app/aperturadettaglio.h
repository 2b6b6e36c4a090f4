// TAperturaDettaglio: the main window's ways into the breakdown of a calculation. "Dettaglio del
// calcolo…" answers Ctrl+D anywhere in the window, a double click on a result and the results'
// context menu, which also has "Copia risultati"; the results' tooltip says so and lists the last
// calculation's warnings. The breakdown window is created the first time it opens, so the main
// window starts as fast as it did without it.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "calcolo/calcolo.h"
#include "calcolo/campi.h"

class QAction;
class QGroupBox;
class QLabel;
class QWidget;
class TDettaglio;

class TAperturaDettaglio : public QObject {
    Q_OBJECT

public:
    // The "Risultato: " box, its three captions and the three result labels beside them.
    struct Risultati {
        QGroupBox* riquadro;
        std::array<QLabel*, 3> didascalie;
        std::array<QLabel*, 3> valori;
    };

    // leggiCampi reads the window's fields as they are now; calcolo gives the settings and the
    // clock the breakdown runs with, the window's own.
    TAperturaDettaglio(QWidget* finestra,
                       Risultati risultati,
                       std::function<morvela::Campi()> leggiCampi,
                       const morvela::Calcolo& calcolo);

    // After each Calcola that went through: the fields it read, for the tooltip's warnings. Nothing
    // is computed until the tooltip is asked for.
    void calcolato(morvela::Campi campi);

    // The results' tooltip: how to open the breakdown, then the last calculation's warnings.
    QString suggerimento();

public slots:
    // The breakdown of the fields as they are now, or the usual error box when they do not calculate.
    void apriDettaglio();
    // The three captions with their values, tab-separated, one per line.
    void copiaRisultati();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void mostraMenu(const QPoint& posizione);

    QWidget* finestra_;
    Risultati risultati_;
    std::function<morvela::Campi()> leggiCampi_;
    const morvela::Calcolo& calcolo_;
    QAction* azioneDettaglio_;
    QAction* azioneCopia_;
    TDettaglio* dettaglio_ = nullptr;

    // The last successful Calcola's fields and settings until its warnings are first asked for,
    // then the warnings' text.
    std::optional<morvela::Campi> ultimiCampi_;
    morvela::Impostazioni ultimeImpostazioni_;
    QString avvertenze_;
};

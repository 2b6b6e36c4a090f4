// TAperturaDettaglio: the main window's ways into the breakdown of a calculation. "Dettaglio del
// calcolo…" answers Ctrl+D anywhere in the main window or the breakdown, a double click on a result
// and the results' context menu, which also has "Copia risultati"; the results' tooltip says so and
// lists the last calculation's warnings. Opening the breakdown runs the window's own Calcola and
// shows what it returned, and an open breakdown follows every Calcola, so it always explains the
// labels. The breakdown window is created the first time it opens, so the main window starts as
// fast as it did without it.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <functional>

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

    // calcolaEApri runs the window's Calcola asking for the breakdown (see calcolato); calcolo
    // gives the settings and the clock the window calculates with.
    TAperturaDettaglio(QWidget* finestra,
                       Risultati risultati,
                       std::function<void()> calcolaEApri,
                       const morvela::Calcolo& calcolo);
    ~TAperturaDettaglio() override;

    // Whether the next Calcola must note its stretches: the breakdown is open, or about to be.
    morvela::Tratti trattiDaAnnotare() const;

    // After each Calcola that went through: what it returned and the fields it read. An open
    // breakdown, or one asked for, shows it; the tooltip's warnings are taken from it either way.
    void calcolato(morvela::Risultato risultato, morvela::Campi campi);

    // After Pulisci: the breakdown closes and the tooltip forgets the warnings.
    void pulito();

    // "Dettaglio del calcolo…" (Ctrl+D) and "Copia risultati", for the menu bar.
    QAction* azioneDettaglio() const { return azioneDettaglio_; }
    QAction* azioneCopia() const { return azioneCopia_; }

    // "Anno per anno…": after "Dettaglio del calcolo…" in the results' menu, Ctrl+Y and a button
    // in the breakdown.
    void aggiungiAnnoPerAnno(QAction* azione);

    // Actions the results' context menu offers too, after its own and a separator.
    void aggiungiAlMenu(const QList<QAction*>& azioni);

    // The results' tooltip: how to open the breakdown, then the last calculation's warnings.
    QString suggerimento() const;

public Q_SLOTS:
    // Runs Calcola as its button does and opens the breakdown of its result; when the fields do not
    // calculate, the usual error box and nothing else.
    void apriDettaglio();
    // The three captions with their values, tab-separated, one per line.
    void copiaRisultati();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void mostraMenu(const QPoint& posizione);
    // Beside the main window, or where the user last left it.
    void colloca();
    void ricordaGeometria() const;

    QWidget* finestra_;
    Risultati risultati_;
    std::function<void()> calcolaEApri_;
    const morvela::Calcolo& calcolo_;
    QAction* azioneDettaglio_;
    QAction* azioneCopia_;
    QAction* azioneAnni_ = nullptr;
    QList<QAction*> altreAzioni_;
    TDettaglio* dettaglio_ = nullptr;
    bool daAprire_ = false;

    // The last successful Calcola's settings and the text of its warnings.
    morvela::Impostazioni ultimeImpostazioni_;
    QString avvertenze_;
};

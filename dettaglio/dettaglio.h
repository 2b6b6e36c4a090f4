// TDettaglio, the "Dettaglio del calcolo" window: the breakdown of one calculation (inputs,
// stretches, totals, results with their formulas, warnings, a picture of the capital) and the
// ways to take it away: the clipboard, a CSV file, a one-page PDF. It lays out the core's texts
// and computes none of them. On a screen too small for all of it, its middle scrolls between the
// warnings and buttons, which stay in sight.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "calcolo/dettaglio.h"
#include "calcolo/impostazioni.h"
#include "calcolo/testidettaglio.h"

class QFormLayout;
class QIODevice;
class TModelloRisultati;
class TModelloTratti;
namespace Ui {
class Dettaglio;
}

class TDettaglio : public QDialog {
    Q_OBJECT

public:
    explicit TDettaglio(QWidget* parent = nullptr);
    ~TDettaglio() override;

    // Fills the window with this breakdown, leaving it where it is.
    void imposta(const morvela::Dettaglio& dettaglio, const morvela::Impostazioni& impostazioni);
    // Brings it to the front as it is.
    void mostra();

    // Write the file at once, without asking; a failure is reported in a message box and leaves
    // whatever the path held before untouched. True when the file was written.
    bool salvaCsv(const QString& percorso);
    bool salvaPdf(const QString& percorso);

public Q_SLOTS:
    void BCopiaClick();
    void BSalvaCsvClick();
    void BSalvaPdfClick();

Q_SIGNALS:
    // "Anno per anno…" was clicked.
    void annoPerAnnoChiesto();

protected:
    void showEvent(QShowEvent* evento) override;
    void moveEvent(QMoveEvent* evento) override;

private:
    // Keeps the window within its screen's free area, at any scale: the middle asks for no more
    // than what the frame, the warnings and the buttons leave of it.
    void limitaAlloSchermo();
    // Filled while hidden, the boxes wait for the window to show before their layouts count what
    // they hold: counted now, the least size read before the first show is the one it shows with,
    // and the window can be placed by it.
    void contaIlContenuto();
    // Each column as wide as its header and its widest cell, over every row; the table as tall as
    // a few rows need at least.
    void adattaColonne();
    void riempi(QFormLayout* modulo, const std::vector<morvela::Coppia>& coppie, const QString& prefisso);
    // Asks for a file through the platform's dialog, then writes it; a cancelled dialog writes nothing.
    void chiediESalva(const QString& titolo,
                      const QString& nomeFile,
                      const QString& filtro,
                      bool (TDettaglio::*salva)(const QString&));
    // Writes through a QSaveFile; a failure is told in a message box, with its reason in Italian.
    bool scrivi(const QString& percorso, const std::function<bool(QIODevice&)>& contenuto);

    std::unique_ptr<Ui::Dettaglio> ui;
    TModelloTratti* modello;
    TModelloRisultati* modelloRisultati;
    // Whether the window has been fitted to its screen with its own frame since it was shown.
    bool incorniciata = false;
    std::shared_ptr<const morvela::TestiDettaglio> testi;
};

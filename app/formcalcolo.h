// TFormcalcolo, the main window: the amounts and dates of the investment, the two movement
// lists, the three results and the command buttons. Its handlers only move texts between the
// widgets and a morvela::Campi and call the calculation.
#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "calcolo/calcolo.h"

class QLabel;
class TAperturaAnni;
class TAperturaDettaglio;
class TDocumenti;
class TRecupero;
class TInforma;
namespace Ui {
class Formcalcolo;
}

class TFormcalcolo : public QWidget {
    Q_OBJECT

public:
    // With fixed settings the window keeps them; otherwise it follows the system's locale, read
    // now and again whenever the system announces a change.
    explicit TFormcalcolo(std::optional<morvela::Impostazioni> impostazioniFisse = std::nullopt,
                          QWidget* parent = nullptr);
    ~TFormcalcolo() override;

    // Opens a document into the fields, or says why it cannot and leaves them.
    void apriDocumento(const QString& percorso);
    // Offers back the unsaved changes a Morvela that ended without saving left, if any.
    void offriRecupero();

public Q_SLOTS:
    void bcalcolaClick();
    void BInserisciClick();
    void BitBtn1Click();
    void BinformaClick();

protected:
    void changeEvent(QEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // Calcola as its button runs it; an open breakdown, or one being opened, shows its result.
    void calcola();
    void applicaImpostazioni(const morvela::Impostazioni& impostazioni);
    morvela::Campi leggiCampi() const;
    // A document's fields into the window; the results of what the window held go.
    void riempiCampi(const morvela::Campi& campi);
    void mostraRisultato(QLabel* etichetta, const std::string& testo);
    // Tells a screen reader the three results, wherever the focus is.
    void annunciaRisultati();

    std::unique_ptr<Ui::Formcalcolo> ui;
    TInforma* Informa;
    TAperturaDettaglio* aperturaDettaglio;
    TAperturaAnni* aperturaAnni;
    TDocumenti* documenti;
    TRecupero* recupero;
    morvela::Calcolo calcolo;
    bool impostazioniDelSistema;
};

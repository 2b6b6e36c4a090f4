// TAnnoPerAnno, the "Anno per anno" window: the statement year by year of the main window's
// fields, with the value at each 31 December typed in. It shows the core's texts and computes
// none of them; the values typed go to the document through valoriCambiati.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "calcolo/campi.h"
#include "calcolo/impostazioni.h"
#include "documento/documento.h"

class TModelloAnni;
namespace Ui {
class AnnoPerAnno;
}

class TAnnoPerAnno : public QWidget {
    Q_OBJECT

public:
    explicit TAnnoPerAnno(QWidget* parent = nullptr);
    ~TAnnoPerAnno() override;

    // The fields and the document's valuations (fixed forms), as a document was opened.
    void imposta(const morvela::Campi& campi,
                 const std::vector<morvela::Valutazione>& valutazioni,
                 const morvela::Impostazioni& impostazioni,
                 int annoCorrente);
    // The fields changed; the values typed stay.
    void aggiornaCampi(const morvela::Campi& campi, const morvela::Impostazioni& impostazioni);
    // The values typed that are amounts, as valuations at 31 December in the fixed forms.
    std::vector<morvela::Valutazione> valutazioniFineAnno() const;
    // Brings it to the front with the focus on the table.
    void mostra();

public Q_SLOTS:
    void BCopiaClick();

Q_SIGNALS:
    void valoriCambiati();

private:
    // As wide as the table's columns, within the screen: the figures are read side by side.
    void allarga();
    // The error line and the notes' spans after each calculation.
    void mostraCalcolo();

    std::unique_ptr<Ui::AnnoPerAnno> ui;
    TModelloAnni* modello;
};

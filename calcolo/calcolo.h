// The calculation of Morvela: the state it keeps between commands, the Calcola and Inserisci
// commands, and the movement aggregation and rate formulas they run. Plain C++, no windows:
// the commands read and write a Campi, the window's fields as texts.
#pragma once

#include <functional>
#include <vector>

#include "calcolo/campi.h"
#include "calcolo/datagiorno.h"
#include "calcolo/errore.h"
#include "calcolo/importo.h"
#include "calcolo/impostazioni.h"
#include "calcolo/risultato.h"
#include "calcolo/valore.h"

namespace morvela {

class Calcolo {
public:
    explicit Calcolo(Impostazioni scelte = {}, std::function<int()> anno = annoDellOrologio);

    // "Calcola": checks the four main fields, rebuilds the state from them and the movement lists,
    // writes the three results into Label5, Label7 and Label8 and returns them with what they
    // came from. On a failure it throws and leaves the labels as they were.
    Risultato bcalcolaClick(Campi& campi, Tratti tratti = Tratti::Ignora);
    // "Inserisci": checks the movement in Emovimento/Emovimentodata and appends it to Mmovimento
    // and Mdata. On a failure it throws and appends nothing.
    void BInserisciClick(Campi& campi);

    // The steps of Calcola, in the order it runs them.
    void movimenti(const Campi& campi);
    void interesseperiodosemplice();
    void interessesemplice(const Campi& campi);
    void interessesemplicesemplice();
    void interessesemplicemovimenti();
    void interessecompostosemplice();

    Impostazioni impostazioni;
    std::function<int()> annoCorrente;

    TImporto versamentoiniziale;
    TImporto basesemplice;
    TImporto montantefinale;
    TImporto importomovimento;
    TImporto capitalemedio;
    TImporto capitaleversato;

    TDataGiorno datafinale;
    TDataGiorno datainiziale;
    TDataGiorno datamovimento;
    TDataGiorno datacorrente;

    TValore giorni;
    TValore appoggio;
    TValore risultatoperiodo;
    TValore risultatosemplice;
    TValore risultatocomposto;
    TValore anni;
    TValore esponente;
    TValore potenza;
    TValore valoremovimento;
    TValore numeritratto;
    TValore quotatratto;
    TValore sommaquote;
    TValore sommanumeri;
    TValore giornitratto;

private:
    // The clock is read once per command, not for every date of a long movement list.
    int annoDelComando_ = 0;

    // The stretches of the running Calcola, noted only when it was asked for them; the results
    // never depend on them.
    Tratti annotaTratti_ = Tratti::Ignora;
    std::vector<Tratto> tratti_;
    FattiMovimenti fatti_;
    void annotaTratto(std::optional<std::size_t> riga,
                      TImporto movimento,
                      TDataGiorno inizio,
                      TDataGiorno fine,
                      const TValore& giorniTratto,
                      TImporto capitale,
                      const TValore& numeri,
                      const TValore& quota,
                      TImporto capitaleMedio);

    // What both commands do first: read the clock and clear the floating-point flags.
    void iniziaComando();
    // A refusal names the field the text came from, when given.
    TImporto leggiImporto(std::string_view testo, std::optional<CampoErrato> campo = std::nullopt) const;
    TDataGiorno leggiData(std::string_view testo, std::optional<CampoErrato> campo = std::nullopt) const;
};

}  // namespace morvela

// The breakdown of one calculation: what Calcola read, every stretch it weighed, its totals, the
// three results as the labels show them, and the cross-checks a user compares them with (the
// cumulative return, the money-weighted rate, the warnings). It runs Calcola itself, so every
// figure and every refusal is the labels' own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "calcolo/avvertenze.h"
#include "calcolo/campi.h"
#include "calcolo/datagiorno.h"
#include "calcolo/importo.h"
#include "calcolo/impostazioni.h"
#include "calcolo/tassorendimento.h"
#include "calcolo/tratto.h"

namespace morvela {

struct Dettaglio {
    // The inputs as read.
    TImporto versamentoiniziale;
    TDataGiorno datainiziale;
    TImporto montantefinale;
    TDataGiorno datafinale;
    double giorni = 0;
    std::size_t movimenti = 0;  // movement lines read, up to the first empty amount line

    // In the order the calculation walks them: the first opened by the initial deposit.
    std::vector<Tratto> tratti;

    // The totals.
    TImporto capitaleversato;
    TImporto capitalemedio;
    TImporto basesemplice;
    long double guadagnoScalato = 0;  // final − paid in, × 10000; it may leave TImporto's range

    // The results: the doubles and the texts of Label5, Label7 and Label8.
    double risultatoperiodo = 0;
    double risultatosemplice = 0;
    double risultatocomposto = 0;
    std::string periodo;
    std::string semplice;
    std::string composto;
    // The return on the average capital over the whole period, whatever its length (Label5 shows
    // it only below 366 days).
    std::string rendimentoCumulato;

    TassoRendimento tassoRendimento;
    std::vector<Avvertenza> avvertenze;
};

// Runs Calcola on (a copy of) the fields and keeps everything it computed. Throws exactly what Calcola
// throws on the same fields.
Dettaglio calcolaDettaglio(Campi campi,
                           const Impostazioni& impostazioni,
                           std::function<int()> annoCorrente = annoDellOrologio);

}  // namespace morvela

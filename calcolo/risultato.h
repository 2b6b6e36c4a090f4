// What one Calcola returns: the inputs as it read them, the totals, the three results as figures
// and as the labels' texts, and, when asked for, every stretch it weighed. The labels, the
// breakdown and the command line all read this value, never the calculation's working state.
#pragma once

#include <string>
#include <vector>

#include "calcolo/datagiorno.h"
#include "calcolo/fattimovimenti.h"
#include "calcolo/importo.h"
#include "calcolo/tassorendimento.h"
#include "calcolo/tratto.h"

namespace morvela {

struct Risultato {
    // The inputs as read.
    TImporto versamentoiniziale;
    TDataGiorno datainiziale;
    TImporto montantefinale;
    TDataGiorno datafinale;
    double giorni = 0;

    // In the order the calculation walks them, the first opened by the initial deposit; empty
    // unless the run was asked to note them.
    std::vector<Tratto> tratti;
    // Only when the run was asked for them alone: the cash flows seen from the investor, as the
    // money-weighted rate reads them (the initial deposit, each movement, the final value).
    std::vector<Flusso> flussi;
    // What the warnings need to know of the movements, gathered whether or not the stretches are.
    FattiMovimenti fatti;

    // The totals.
    TImporto capitaleversato;
    TImporto capitalemedio;
    TImporto basesemplice;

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
    // Whether Label5 shows the period return (below 366 days) or "0" standing for no figure.
    bool periodoMostrato = false;
};

// What a run notes of each movement: nothing for the labels, the cash flows alone for the
// money-weighted rate, every stretch for the breakdown's table.
enum class Tratti { Ignora, Flussi, Annota };

}  // namespace morvela

// The breakdown of one calculation: what Calcola read, every stretch it weighed, its totals, the
// three results as the labels show them, and the cross-checks a user compares them with (the
// cumulative return, the money-weighted rate, the warnings). It is built from what Calcola
// returned, so every figure and every refusal is the labels' own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "calcolo/avvertenze.h"
#include "calcolo/campi.h"
#include "calcolo/impostazioni.h"
#include "calcolo/risultato.h"
#include "calcolo/tassorendimento.h"

namespace morvela {

struct Dettaglio : Risultato {
    std::size_t movimenti = 0;        // movement lines read, up to the first empty amount line
    long double guadagnoScalato = 0;  // final − paid in, × 10000; it may leave TImporto's range

    TassoRendimento tassoRendimento;
    std::vector<Avvertenza> avvertenze;
    NumeroRiga numeroRiga;  // how the warnings and the stretch table number the movements
};

// The breakdown of a run that noted its stretches, for the fields it ran on; the warnings name
// movements by `numero`, or by their line in the list when it is empty.
Dettaglio dettaglioDi(Risultato risultato,
                      const Campi& campi,
                      const Impostazioni& impostazioni,
                      const NumeroRiga& numero = {});

// Whether a breakdown solves for the money-weighted rate: on a long file it costs more than the
// rest of the run, for a reader that may show only the labels and the warnings.
enum class Tasso { Calcola, Tralascia };

// Runs Calcola on (a copy of) the fields and keeps everything it computed. Throws exactly what Calcola
// throws on the same fields. Left out, the rate stays "non definito" with no reason; the stretches,
// left out, cost a long file neither their memory nor the time to note them.
Dettaglio calcolaDettaglio(Campi campi,
                           const Impostazioni& impostazioni,
                           std::function<int()> annoCorrente = annoDellOrologio,
                           const NumeroRiga& numero = {},
                           Tasso tasso = Tasso::Calcola,
                           Tratti tratti = Tratti::Annota);

}  // namespace morvela

// The statement year by year: valuations of the investment at dates inside the period cut it into
// stretches, each measured as a calculation of its own from the value at its start to the value
// at its end, and the stretches' returns linked into the time-weighted return of the whole
// period.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calcolo/campi.h"
#include "calcolo/datagiorno.h"
#include "calcolo/errore.h"
#include "calcolo/importo.h"
#include "calcolo/impostazioni.h"
#include "calcolo/tassorendimento.h"

namespace morvela {

// A valuation as its reader found it: the texts, and the row that names it in an error.
struct ValutazioneLetta {
    std::string data;
    std::string valore;
    std::size_t riga = 0;
};

// A valuation refused: the message names its row ("Valutazione alla riga 3: …"); the row and the
// reason alone are there for a reader that names rows its own way.
class ErroreValutazione : public Errore {
public:
    ErroreValutazione(std::size_t riga, const std::string& motivo)
        : Errore("Valutazione alla riga " + std::to_string(riga) + ": " + motivo), riga_(riga), motivo_(motivo)
    {
    }

    std::size_t riga() const { return riga_; }
    const std::string& motivo() const { return motivo_; }

private:
    std::size_t riga_;
    std::string motivo_;
};

// A figure in percent, or why it cannot be given.
struct Cifra {
    std::optional<double> valore;
    std::string motivo;
};

// One stretch: from the initial deposit or a valuation to the next valuation or the final value.
// Sums of amounts are scaled by 10000 as TImporto's, in extended precision: a long list may
// leave TImporto's range.
struct Intervallo {
    TDataGiorno dal;
    TDataGiorno al;
    TImporto valoreIniziale;
    TImporto valoreFinale;
    long double versamentiScalati = 0;  // the positive movements
    long double prelieviScalati = 0;    // the negative movements, as a positive sum
    long double guadagnoScalato = 0;    // final − initial − deposits + withdrawals
    std::size_t movimenti = 0;
    Cifra rendimento;  // on the average capital, over the stretch whatever its length
    Cifra composto;    // the annual compound rate
    TassoRendimento tassoRendimento;
};

struct AnnoPerAnno {
    std::vector<Intervallo> intervalli;
    // The stretches' returns linked, ∏(1 + r/100) − 1, and that over a year of the whole period.
    Cifra ponderatoTempo;
    Cifra ponderatoTempoAnnuo;
};

// The statement for the main fields and movement lists of `campi` and the valuations, in their
// order. Throws what Calcola throws on the fields, or an ErroreValutazione.
// A movement belongs to the first stretch ending on or after its date (the last takes those
// after the last valuation), and keeps its place in the lists.
AnnoPerAnno annoPerAnno(const Campi& campi,
                        const std::vector<ValutazioneLetta>& valutazioni,
                        const Impostazioni& impostazioni,
                        int annoCorrente);

}  // namespace morvela

// Warnings about a calculation that went through but may not mean what the user thinks: lines it
// did not read, movements outside the period or out of order, an average capital that is not
// positive, a period too short for annual rates. They never stop or change a result.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calcolo/campi.h"
#include "calcolo/impostazioni.h"
#include "calcolo/risultato.h"

namespace morvela {

struct Avvertenza {
    enum class Tipo {
        RigheNonLette,           // amount lines after the first empty one
        DateSenzaImporto,        // date lines beyond the movements read
        MovimentiNonDopoInizio,  // dated on or before the initial date
        MovimentiDopoFine,       // dated after the final date
        MovimentiFuoriOrdine,    // earlier than the movement before them
        CapitaleMedioNonPositivo,
        PeriodoNegativo,  // the final date comes before the initial date
        PeriodoBreve,     // shorter than a year: the annual rates are projections
    };
    Tipo tipo;
    std::string testo;                // one Italian sentence
    std::optional<std::size_t> riga;  // the first line it names, numbered as in the text
};

// The number a breakdown gives movement i (from 0) in its warnings and its stretch table: empty,
// its line in the movement list, from 1; a file reader gives the file's own lines.
using NumeroRiga = std::function<std::size_t(std::size_t)>;

inline std::size_t rigaMostrata(const NumeroRiga& numero, std::size_t movimento)
{
    return numero ? numero(movimento) : movimento + 1;
}

// The warnings for a calculation run on these fields; they need none of its stretches.
std::vector<Avvertenza> avvertenzeDi(const Campi& campi,
                                     const Risultato& risultato,
                                     const Impostazioni& impostazioni,
                                     const NumeroRiga& numero = {});

}  // namespace morvela

// One stretch of the period as the movement aggregation walks it: the capital paid in stays the
// same from its start to its end, and its capital-days weigh it in the average capital.
#pragma once

#include <cstddef>
#include <optional>

#include "calcolo/datagiorno.h"
#include "calcolo/importo.h"

namespace morvela {

struct Tratto {
    // The movement line that opens the stretch; none for the first, opened by the initial deposit.
    std::optional<std::size_t> riga;
    TImporto movimento;  // the amount that opens it: the initial deposit or the movement
    TDataGiorno inizio;
    TDataGiorno fine;
    double giorni = 0;       // giornitratto
    TImporto capitale;       // capitaleversato during the stretch
    TImporto numeri;         // numeritratto: capital × days
    TImporto quota;          // quotatratto: capital × days ÷ the period's days
    TImporto capitaleMedio;  // the running capitalemedio once this stretch is added
};

}  // namespace morvela

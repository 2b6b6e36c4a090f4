#include "documento/valutazionilette.h"

#include "documento/formacanonica.h"

namespace morvela {

std::vector<ValutazioneLetta> valutazioniLette(const Documento& documento,
                                               const std::vector<std::size_t>& righe,
                                               const Impostazioni& impostazioni)
{
    std::vector<ValutazioneLetta> valutazioni;
    const std::vector<Valutazione> scritte = documento.valutazioni();
    // A text not in the fixed form stays as written, for the statement to refuse with its line.
    for (std::size_t i = 0; i < scritte.size(); ++i)
        valutazioni.push_back({dataDallaFormaFissa(scritte[i].data, impostazioni).value_or(scritte[i].data),
                               importoDallaFormaFissa(scritte[i].valore, impostazioni).value_or(scritte[i].valore),
                               righe.at(i)});
    return valutazioni;
}

}  // namespace morvela

// Dates in the fixed form sort as the days they name, so the valuations are placed by their texts.
#include "documento/fineanno.h"

#include <algorithm>
#include <cstdio>

namespace morvela {

std::optional<int> annoDiFine(const Valutazione& valutazione)
{
    const std::string& data = valutazione.data;
    if (data.size() != 10 || !data.ends_with("-12-31")) return std::nullopt;
    const std::string anno = data.substr(0, 4);
    if (anno.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoi(anno);
}

std::string dataFissaFineAnno(int anno)
{
    char testo[16];
    std::snprintf(testo, sizeof testo, "%04d-12-31", anno);
    return testo;
}

Documento conFineAnno(const Documento& documento, std::vector<Valutazione> fineAnno)
{
    using Annotazione = Documento::Annotazione;
    std::sort(
        fineAnno.begin(), fineAnno.end(), [](const Valutazione& a, const Valutazione& b) { return a.data < b.data; });

    Documento nuovo = documento;
    nuovo.annotazioni.clear();
    auto prossima = fineAnno.begin();
    std::size_t dopoLUltima = 0;  // the place after the last valuation kept
    for (const Annotazione& annotazione : documento.annotazioni) {
        const auto* v = std::get_if<Valutazione>(&annotazione.contenuto);
        if (!v) {
            nuovo.annotazioni.push_back(annotazione);
            continue;
        }
        for (; prossima != fineAnno.end() && prossima->data < v->data; ++prossima)
            nuovo.annotazioni.push_back({annotazione.primaDelFlusso, *prossima, annotazione.movimentoSeguente});
        if (annoDiFine(*v)) {
            // Replaced where it stood, with its description, or gone.
            if (prossima == fineAnno.end() || prossima->data != v->data) continue;
            Annotazione sostituita = annotazione;
            Valutazione& nuova = std::get<Valutazione>(sostituita.contenuto);
            nuova.valore = prossima++->valore;
            nuovo.annotazioni.push_back(std::move(sostituita));
        } else {
            nuovo.annotazioni.push_back(annotazione);
        }
        dopoLUltima = nuovo.annotazioni.size();
    }

    // The rest before the final value, or after the last valuation kept if that stands later.
    const std::size_t finale = documento.movimenti + 1;
    const auto oltre = std::find_if(nuovo.annotazioni.begin(), nuovo.annotazioni.end(), [&](const Annotazione& a) {
        return a.primaDelFlusso > finale;
    });
    auto posto = std::max(oltre, nuovo.annotazioni.begin() + static_cast<std::ptrdiff_t>(dopoLUltima));
    const std::size_t flusso =
        posto == nuovo.annotazioni.begin() ? finale : std::max(finale, (posto - 1)->primaDelFlusso);
    for (; prossima != fineAnno.end(); ++prossima, ++posto)
        posto = nuovo.annotazioni.insert(posto, Annotazione{flusso, *prossima, std::nullopt});
    return nuovo;
}

}  // namespace morvela

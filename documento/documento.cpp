// Descriptions are paired by the texts of their lines rather than by position, so that a line
// inserted, removed or moved takes its description along and one the user rewrote drops it.
#include "documento/documento.h"

#include <algorithm>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace morvela {

namespace {

std::string chiave(std::string_view data, std::string_view importo)
{
    std::string testo = std::to_string(data.size()) + ':';
    testo.append(data).append(importo);
    return testo;
}

}  // namespace

std::vector<Valutazione> Documento::valutazioni() const
{
    std::vector<Valutazione> elenco;
    for (const Annotazione& annotazione : annotazioni)
        if (const auto* valutazione = std::get_if<Valutazione>(&annotazione.contenuto)) elenco.push_back(*valutazione);
    return elenco;
}

Documento Documento::allineato(const Campi& campi) const
{
    Documento nuovo;
    nuovo.descrizioneIniziale = descrizioneIniziale;
    nuovo.descrizioneFinale = descrizioneFinale;
    nuovo.movimenti = std::max(campi.Mdata.size(), campi.Mmovimento.size());

    // The lines holding the texts of a movement an annotation stood before, by those texts.
    std::unordered_map<std::string, std::vector<std::size_t>> righe;
    for (const Annotazione& annotazione : annotazioni)
        if (const auto& seguente = annotazione.movimentoSeguente) righe[chiave(seguente->first, seguente->second)];
    for (std::size_t i = 0; i < nuovo.movimenti && !righe.empty(); ++i) {
        const auto trovate = righe.find(chiave(riga(campi.Mdata, i), riga(campi.Mmovimento, i)));
        if (trovate != righe.end()) trovate->second.push_back(i);
    }

    // Flow k of the old fields: 0 the initial deposit, 1 to `movimenti` the movements, then the
    // final value and the end. The annotations stay in their order.
    const std::size_t vecchi = movimenti;
    const std::size_t nuovi = nuovo.movimenti;
    std::size_t precedente = 0;
    for (Annotazione annotazione : annotazioni) {
        std::size_t& k = annotazione.primaDelFlusso;
        // The line holding the texts nearest to where the movement was, after the lines the
        // annotations above went before: with equal lines, the one in the old place wins.
        std::optional<std::size_t> posto;
        if (const auto& seguente = annotazione.movimentoSeguente) {
            const std::vector<std::size_t>& candidate = righe[chiave(seguente->first, seguente->second)];
            const std::size_t vecchia = k - 1;
            const auto inizio =
                std::lower_bound(candidate.begin(), candidate.end(), precedente == 0 ? 0 : precedente - 1);
            const auto dopo = std::lower_bound(inizio, candidate.end(), vecchia);
            if (dopo != candidate.end()) posto = *dopo;
            if (dopo != inizio && (!posto || vecchia - *(dopo - 1) < *posto - vecchia)) posto = *(dopo - 1);
        }
        if (posto)
            k = *posto + 1;
        else if (k > vecchi + 1)
            k = nuovi + 2;
        else if (k == vecchi + 1 || k > nuovi)
            k = nuovi + 1;
        k = std::max(k, precedente);
        precedente = k;
        nuovo.annotazioni.push_back(std::move(annotazione));
    }
    nuovo.ancora(campi);

    if (descrizioni.empty()) return nuovo;
    std::unordered_map<std::string, std::deque<const std::string*>> libere;
    for (const Descrizione& descrizione : descrizioni)
        libere[chiave(descrizione.data, descrizione.importo)].push_back(&descrizione.testo);
    for (std::size_t i = 0; i < nuovi && !libere.empty(); ++i) {
        const std::string_view data = riga(campi.Mdata, i);
        const std::string_view importo = riga(campi.Mmovimento, i);
        const auto trovata = libere.find(chiave(data, importo));
        if (trovata == libere.end()) continue;
        nuovo.descrizioni.push_back({i, std::string(data), std::string(importo), *trovata->second.front()});
        trovata->second.pop_front();
        if (trovata->second.empty()) libere.erase(trovata);
    }
    return nuovo;
}

void Documento::ancora(const Campi& campi)
{
    for (Annotazione& annotazione : annotazioni) {
        const std::size_t k = annotazione.primaDelFlusso;
        annotazione.movimentoSeguente.reset();
        if (k >= 1 && k <= movimenti)
            annotazione.movimentoSeguente.emplace(std::string(riga(campi.Mdata, k - 1)),
                                                  std::string(riga(campi.Mmovimento, k - 1)));
    }
}

}  // namespace morvela

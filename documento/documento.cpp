// Descriptions are paired by the texts of their lines rather than by position, so that a line
// inserted, removed or moved takes its description along and one the user rewrote drops it.
#include "documento/documento.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace morvela {

namespace {

std::string chiave(const std::string& data, const std::string& importo)
{
    return std::to_string(data.size()) + ':' + data + importo;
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

    // Flow k of the old fields: 0 the initial deposit, 1 to `movimenti` the movements, then the
    // final value and the end.
    const std::size_t vecchi = movimenti;
    const std::size_t nuovi = nuovo.movimenti;
    for (Annotazione annotazione : annotazioni) {
        std::size_t& k = annotazione.primaDelFlusso;
        if (k > vecchi + 1)
            k = nuovi + 2;
        else if (k == vecchi + 1 || k > nuovi)
            k = nuovi + 1;
        nuovo.annotazioni.push_back(std::move(annotazione));
    }

    if (descrizioni.empty()) return nuovo;
    std::unordered_map<std::string, std::deque<const std::string*>> libere;
    for (const Descrizione& descrizione : descrizioni)
        libere[chiave(descrizione.data, descrizione.importo)].push_back(&descrizione.testo);
    for (std::size_t i = 0; i < nuovi && !libere.empty(); ++i) {
        const std::string& data = riga(campi.Mdata, i);
        const std::string& importo = riga(campi.Mmovimento, i);
        const auto trovata = libere.find(chiave(data, importo));
        if (trovata == libere.end()) continue;
        nuovo.descrizioni.push_back({i, data, importo, *trovata->second.front()});
        trovata->second.pop_front();
        if (trovata->second.empty()) libere.erase(trovata);
    }
    return nuovo;
}

}  // namespace morvela

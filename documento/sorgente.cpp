// The bytes pass once, in pieces, through a small buffer into the fields' texts, so a long file
// costs about its lists in memory, not the lists and the file.
#include "documento/sorgente.h"

#include <utility>

#include "documento/letturaapezzi.h"

namespace morvela {

Sorgente leggiSorgente(const std::string& nome, const Impostazioni& impostazioni)
{
    LetturaAPezzi file(nome);
    LettoreFile lettore(impostazioni);
    if (const auto byte = file.dimensione()) lettore.riserva(static_cast<std::size_t>(*byte));
    try {
        for (std::string_view pezzo = file.pezzo(); !pezzo.empty(); pezzo = file.pezzo()) lettore.leggi(pezzo);
        Campi campi = lettore.fine();
        return {
            std::move(campi), lettore.righeFlussi(), lettore.documento(), lettore.avvisi(), lettore.righeValutazioni()};
    } catch (const ErroreRiga& errore) {
        throw ErroreSorgente(nome, errore.riga(), errore.what());
    }
}

}  // namespace morvela

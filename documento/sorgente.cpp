// The bytes pass once, in pieces, through a small buffer into the fields' texts, so a long file
// costs about its lists in memory, not the lists and the file.
#include "documento/sorgente.h"

#include <utility>

#include "documento/letturaapezzi.h"

namespace morvela {

namespace {

// The shortest movement line one is likely to meet ("1/1/25;5\n" and a little): a file's size
// over it reserves the lists at once for nearly every file.
constexpr std::size_t byteRigaStimati = 10;

}  // namespace

Sorgente leggiSorgente(const std::string& nome, const Impostazioni& impostazioni)
{
    LetturaAPezzi file(nome);
    LettoreFile lettore(impostazioni);
    if (const auto byte = file.dimensione()) lettore.riserva(static_cast<std::size_t>(*byte / byteRigaStimati));
    try {
        for (std::string_view pezzo = file.pezzo(); !pezzo.empty(); pezzo = file.pezzo()) lettore.leggi(pezzo);
        Campi campi = lettore.fine();
        return {std::move(campi), lettore.righeFlussi(), lettore.documento(), lettore.avvisi()};
    } catch (const ErroreRiga& errore) {
        throw ErroreSorgente(nome, errore.riga(), errore.what());
    }
}

}  // namespace morvela

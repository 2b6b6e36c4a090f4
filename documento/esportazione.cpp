// A regular file's size refuses it before a byte is read; standard input and pipes are counted
// as they come.
#include "documento/esportazione.h"

#include "documento/letturaapezzi.h"
#include "documento/sorgente.h"

namespace morvela {

namespace {

[[noreturn]] void troppoGrande(const std::string& nome)
{
    throw ErroreSorgente(
        nome,
        std::nullopt,
        "file troppo grande da importare (oltre " + std::to_string(byteMassimiEsportazione >> 20) + " MiB)");
}

}  // namespace

std::string leggiEsportazione(const std::string& nome)
{
    LetturaAPezzi file(nome);
    const auto dimensione = file.dimensione();
    if (dimensione > byteMassimiEsportazione) troppoGrande(nome);
    std::string byte;
    if (dimensione) byte.reserve(*dimensione);
    for (std::string_view pezzo = file.pezzo(); !pezzo.empty(); pezzo = file.pezzo()) {
        byte += pezzo;
        if (byte.size() > byteMassimiEsportazione) troppoGrande(nome);
    }
    return byte;
}

}  // namespace morvela

// Arbitrary bytes as a bank export: the detection and the parse must end in movements and
// refused rows, or in one of the import's messages. Every line is at most one of the two, in the
// file's order unless sorted, and every movement's amount written in the locale's form reads
// back as the same amount.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "calcolo/errore.h"
#include "calcolo/importo.h"
#include "documento/importazione/importazione.h"
#include "fuzz/esito.h"
#include "fuzz/impostazionifuzz.h"

namespace {

// The import's messages, by their fixed beginnings.
constexpr std::string_view inizioMessaggi[] = {
    "Nessuna colonna di date nel file",
    "Nessuna colonna di importi nel file",
    "Nessuna data nella colonna ",
};

morvela::OpzioniImportazione opzioniDa(std::uint8_t scelta)
{
    morvela::OpzioniImportazione opzioni;
    opzioni.segnoInvertito = (scelta & 0x08) != 0;
    opzioni.ordinaPerData = (scelta & 0x10) != 0;
    if (scelta & 0x20) opzioni.codifica = morvela::Codifica::Windows1252;
    if (scelta & 0x40) opzioni.formaNumero = morvela::FormaNumero::PuntoDecimale;
    return opzioni;
}

void verificaRighe(const morvela::Importazione& letta, bool ordinata)
{
    std::vector<std::size_t> righe;
    for (const auto& m : letta.movimenti) righe.push_back(m.riga);
    if (!ordinata && !std::is_sorted(righe.begin(), righe.end()))
        morvela::fuzz::guasto("movements out of the file's order", "");
    for (const auto& s : letta.scartate) {
        righe.push_back(s.riga);
        if (s.motivo.empty()) morvela::fuzz::guasto("refused row without a reason", std::to_string(s.riga));
    }
    std::sort(righe.begin(), righe.end());
    if (std::adjacent_find(righe.begin(), righe.end()) != righe.end())
        morvela::fuzz::guasto("a line both read and refused, or read twice", "");
}

void verificaImporti(const morvela::Importazione& letta, const morvela::Impostazioni& impostazioni)
{
    for (const auto& movimento : letta.movimenti) {
        const std::string testo = morvela::importoATesto(movimento.importo, impostazioni);
        if (morvela::parseImporto(testo, impostazioni) != movimento.importo)
            morvela::fuzz::guasto("amount does not read back", testo);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    if (dimensione == 0) return 0;
    const morvela::Impostazioni impostazioni = morvela::fuzz::impostazioniDa(dati[0]);
    const morvela::OpzioniImportazione opzioni = opzioniDa(dati[0]);
    const std::string_view byte(reinterpret_cast<const char*>(dati + 1), dimensione - 1);
    try {
        const morvela::Importazione letta = morvela::importa(byte, opzioni);
        verificaRighe(letta, opzioni.ordinaPerData);
        verificaImporti(letta, impostazioni);
    } catch (const morvela::Errore& e) {
        const bool noto = std::any_of(std::begin(inizioMessaggi),
                                      std::end(inizioMessaggi),
                                      [&](std::string_view inizio) { return e.messaggio().starts_with(inizio); });
        if (!noto) morvela::fuzz::guasto("undocumented message", e.messaggio());
    }
    return 0;
}

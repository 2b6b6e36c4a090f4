// The amount parse: accepts or refuses with its message quoting the text; what it accepts is
// written back as text that reads as the same amount.
#include <cstddef>
#include <cstdint>
#include <string>

#include "calcolo/errore.h"
#include "calcolo/importo.h"
#include "fuzz/esito.h"
#include "fuzz/impostazionifuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    if (dimensione == 0) return 0;
    const morvela::Impostazioni impostazioni = morvela::fuzz::impostazioniDa(dati[0]);
    const std::string testo(reinterpret_cast<const char*>(dati + 1), dimensione - 1);
    try {
        const morvela::TImporto importo = morvela::parseImporto(testo, impostazioni);
        const std::string scritto = morvela::importoATesto(importo, impostazioni);
        if (morvela::parseImporto(scritto, impostazioni) != importo)
            morvela::fuzz::guasto("amount does not read back", scritto);
    } catch (const morvela::Errore& e) {
        if (e.messaggio() != "'" + testo + "' is not a valid floating point value")
            morvela::fuzz::guasto("wrong message", e.messaggio());
    }
    return 0;
}

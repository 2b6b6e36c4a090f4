// The date parse in each order: accepts a day from year 1 to 9999 or refuses with its message
// quoting the text; a whole day it accepts is written back as text that reads as the same day.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "calcolo/datagiorno.h"
#include "calcolo/errore.h"
#include "fuzz/esito.h"
#include "fuzz/impostazionifuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    if (dimensione == 0) return 0;
    const morvela::Impostazioni impostazioni = morvela::fuzz::impostazioniDa(dati[0]);
    const std::string testo(reinterpret_cast<const char*>(dati + 1), dimensione - 1);
    try {
        const morvela::TDataGiorno data = morvela::parseData(testo, impostazioni, 2026);
        // 1 January of year 1 and 31 December 9999, as days from 30 December 1899.
        if (!(data.giorni >= -693593 && data.giorni < 2958466)) morvela::fuzz::guasto("day out of range", testo);
        const morvela::TDataGiorno giorno{std::floor(data.giorni)};
        const std::string scritto = morvela::dataATesto(giorno, impostazioni);
        // Years below 100 read back in the current century, as typed years do.
        if (giorno.giorni >= -657434 && morvela::parseData(scritto, impostazioni, 2026) != giorno)
            morvela::fuzz::guasto("date does not read back", scritto);
    } catch (const morvela::Errore& e) {
        if (e.messaggio() != "'" + testo + "' is not a valid date and time")
            morvela::fuzz::guasto("wrong message", e.messaggio());
    }
    return 0;
}

// Arbitrary bytes as a document: read whole and cut in two pieces at a point the input chooses,
// the reader must give the same fields or refuse the same line (numbered within the file); the
// fields read must be written again, or refused by the writer, and read back the same; they then
// go through Calcola, which must end in results or a documented message.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "calcolo/calcolo.h"
#include "documento/lettorefile.h"
#include "documento/scrittorefile.h"
#include "fuzz/esito.h"
#include "fuzz/impostazionifuzz.h"

namespace {

// The reasons the reader gives for a line it refuses.
constexpr std::string_view motiviNoti[] = {
    "manca il separatore tra data e importo (\";\" o tabulazione)",
    "più di due campi: la riga deve essere data;importo",
    "separatore di troppo in fondo alla riga: la riga deve essere data;importo",
    "il file non è UTF-8: sembra UTF-16, va salvato come UTF-8",
    "le righe finiscono con il solo CR: vanno separate da LF o da CR LF",
    "riga troppo lunga",
};

struct Lettura {
    morvela::Campi campi;
    std::size_t rigaRifiutata = 0;  // 0: read
    std::string motivo;
};

Lettura leggi(std::string_view primo, std::string_view secondo)
{
    Lettura lettura;
    morvela::LettoreFile lettore;
    try {
        lettore.leggi(primo);
        lettore.leggi(secondo);
        lettura.campi = lettore.fine();
    } catch (const morvela::ErroreRiga& errore) {
        lettura.rigaRifiutata = errore.riga();
        lettura.motivo = errore.what();
    }
    return lettura;
}

bool stessiCampi(const morvela::Campi& a, const morvela::Campi& b)
{
    return a.Einiziale == b.Einiziale && a.Edatai == b.Edatai && a.Efinale == b.Efinale && a.Edataf == b.Edataf &&
           a.Mmovimento == b.Mmovimento && a.Mdata == b.Mdata;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    if (dimensione < 2) return 0;
    const morvela::Impostazioni impostazioni = morvela::fuzz::impostazioniDa(dati[0]);
    const std::string_view file(reinterpret_cast<const char*>(dati + 2), dimensione - 2);
    const std::size_t taglio = std::min<std::size_t>(dati[1] * file.size() / 255, file.size());

    const Lettura intera = leggi(file, {});
    const Lettura tagliata = leggi(file.substr(0, taglio), file.substr(taglio));
    if (intera.rigaRifiutata != tagliata.rigaRifiutata || intera.motivo != tagliata.motivo ||
        !stessiCampi(intera.campi, tagliata.campi))
        morvela::fuzz::guasto("the reader depends on where the file is cut", intera.motivo);
    if (intera.rigaRifiutata) {
        const std::size_t righe = static_cast<std::size_t>(std::count(file.begin(), file.end(), '\n')) + 1;
        if (intera.rigaRifiutata > righe) morvela::fuzz::guasto("refusal without a line of the file", intera.motivo);
        if (std::find(std::begin(motiviNoti), std::end(motiviNoti), intera.motivo) == std::end(motiviNoti))
            morvela::fuzz::guasto("undocumented refusal", intera.motivo);
        return 0;
    }

    try {
        const Lettura riletta = leggi(morvela::testoDocumento(intera.campi), {});
        if (riletta.rigaRifiutata || !stessiCampi(riletta.campi, intera.campi))
            morvela::fuzz::guasto("a written document reads back otherwise", riletta.motivo);
    } catch (const morvela::ErroreScrittura&) {
        // A text the document cannot carry (a CR, a NUL, bytes that are not UTF-8) is refused.
    }

    morvela::Campi campi = intera.campi;
    std::vector<std::string> testiLetti{campi.Einiziale, campi.Edatai, campi.Efinale, campi.Edataf, ""};
    testiLetti.insert(testiLetti.end(), campi.Mmovimento.begin(), campi.Mmovimento.end());
    testiLetti.insert(testiLetti.end(), campi.Mdata.begin(), campi.Mdata.end());
    try {
        morvela::Calcolo(impostazioni, [] { return 2026; }).bcalcolaClick(campi);
    } catch (const morvela::Errore& e) {
        morvela::fuzz::richiediMessaggioNoto(e.messaggio(), testiLetti);
        return 0;
    }
    for (const std::string* etichetta : {&campi.Label5, &campi.Label7, &campi.Label8})
        if (etichetta->empty() || etichetta->find_first_of("nN") != std::string::npos)
            morvela::fuzz::guasto("not a number in a label", *etichetta);
    return 0;
}

// Arbitrary bytes as a file, a plain one or, when the first byte asks, a document (the bytes after
// its version line): read whole and cut in two pieces at a point the input chooses, the reader
// must give the same fields and document or refuse the same line (numbered within the file) with
// a documented reason; what it read must be written again, or refused by the writer, and that
// document must read and write back to the same text with the same Calcola; the fields read
// then go through Calcola, which must end in results or a documented message, and through the
// statement year by year over the document's valuations.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "calcolo/annoperanno.h"
#include "calcolo/calcolo.h"
#include "documento/lettorefile.h"
#include "documento/scrittorefile.h"
#include "documento/valutazionilette.h"
#include "fuzz/esito.h"
#include "fuzz/impostazionifuzz.h"

namespace {

constexpr int anno = 2026;

// The reasons the reader gives for a line it refuses, or how they start.
constexpr std::string_view motiviNoti[] = {
    "manca il separatore tra data e importo (\";\" o tabulazione)",
    "più di due campi: la riga deve essere data;importo",
    "separatore di troppo in fondo alla riga: la riga deve essere data;importo",
    "il file non è UTF-8: sembra UTF-16, va salvato come UTF-8",
    "le righe finiscono con il solo CR: vanno separate da LF o da CR LF",
    "riga troppo lunga",
    "la data non è valida: servono giorno, mese e anno nell'ordine delle impostazioni del sistema",
    "la data va scritta AAAA-MM-GG",
    "l'importo va scritto con il punto e quattro decimali",
    "manca la riga finale: finale;data;importo",
    "segno di versione non valido",
    "documento della versione ",
    "la riga deve essere tipo;data;importo;descrizione",
    "una valutazione ha data e valore",
    "tipo di riga sconosciuto",
    "una sola riga iniziale, prima dei movimenti",
    "prima dei movimenti e della riga finale va la riga iniziale",
    "dopo la riga finale vengono solo valutazioni e commenti",
};

struct Lettura {
    morvela::Campi campi;
    morvela::Documento documento;
    std::vector<morvela::AvvisoLettura> avvisi;
    std::vector<std::size_t> righeValutazioni;
    std::size_t rigaRifiutata = 0;  // 0: read
    std::string motivo;
};

Lettura leggi(const morvela::Impostazioni& impostazioni, std::string_view primo, std::string_view secondo)
{
    Lettura lettura;
    morvela::LettoreFile lettore(impostazioni, anno);
    try {
        lettore.leggi(primo);
        lettore.leggi(secondo);
        lettura.campi = lettore.fine();
        lettura.documento = lettore.documento();
        lettura.avvisi = lettore.avvisi();
        lettura.righeValutazioni = lettore.righeValutazioni();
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

bool stessaLettura(const Lettura& a, const Lettura& b)
{
    return a.rigaRifiutata == b.rigaRifiutata && a.motivo == b.motivo && stessiCampi(a.campi, b.campi) &&
           a.documento == b.documento && a.avvisi == b.avvisi;
}

// The three labels, or the message Calcola refuses the fields with.
std::string calcola(morvela::Campi campi, const morvela::Impostazioni& impostazioni, const std::string& file)
{
    std::vector<std::string> testiLetti{campi.Einiziale, campi.Edatai, campi.Efinale, campi.Edataf, ""};
    testiLetti.insert(testiLetti.end(), campi.Mmovimento.begin(), campi.Mmovimento.end());
    testiLetti.insert(testiLetti.end(), campi.Mdata.begin(), campi.Mdata.end());
    try {
        morvela::Calcolo(impostazioni, [] { return anno; }).bcalcolaClick(campi);
    } catch (const morvela::Errore& e) {
        morvela::fuzz::richiediMessaggioNoto(e.messaggio(), testiLetti);
        return "errore: " + e.messaggio();
    }
    for (const std::string* etichetta : {&campi.Label5, &campi.Label7, &campi.Label8})
        if (etichetta->empty() || etichetta->find_first_of("nN") != std::string::npos)
            morvela::fuzz::guasto("not a number in a label", *etichetta + " in " + file);
    return campi.Label5 + " | " + campi.Label7 + " | " + campi.Label8;
}

// The statement year by year over the document's valuations: stretches or a message; a refused
// valuation named by a line of the file, every figure given a finite number or a reason.
void anni(const Lettura& lettura, const morvela::Impostazioni& impostazioni, const std::string& file)
{
    morvela::AnnoPerAnno prospetto;
    try {
        prospetto =
            morvela::annoPerAnno(lettura.campi,
                                 morvela::valutazioniLette(lettura.documento, lettura.righeValutazioni, impostazioni),
                                 impostazioni,
                                 anno);
    } catch (const morvela::ErroreValutazione& errore) {
        const std::size_t righe = static_cast<std::size_t>(std::count(file.begin(), file.end(), '\n')) + 1;
        if (errore.riga() == 0 || errore.riga() > righe)
            morvela::fuzz::guasto("a valuation refused without a line of the file", errore.messaggio());
        return;
    } catch (const morvela::Errore&) {
        return;  // the fields themselves, as Calcola refuses them
    }
    const auto cifra = [&file](const morvela::Cifra& c) {
        if (c.valore ? !std::isfinite(*c.valore) : c.motivo.empty())
            morvela::fuzz::guasto("a figure neither a number nor a reason", file);
    };
    for (const morvela::Intervallo& intervallo : prospetto.intervalli) {
        cifra(intervallo.rendimento);
        cifra(intervallo.composto);
    }
    cifra(prospetto.ponderatoTempo);
    cifra(prospetto.ponderatoTempoAnnuo);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    if (dimensione < 2) return 0;
    const morvela::Impostazioni impostazioni = morvela::fuzz::impostazioniDa(dati[0]);
    std::string file = dati[0] / 3 % 2 ? std::string(morvela::segnoDocumento) + "2\n" : std::string{};
    file.append(reinterpret_cast<const char*>(dati + 2), dimensione - 2);
    const std::size_t taglio = std::min<std::size_t>(dati[1] * file.size() / 255, file.size());

    const Lettura intera = leggi(impostazioni, file, {});
    const Lettura tagliata =
        leggi(impostazioni, std::string_view(file).substr(0, taglio), std::string_view(file).substr(taglio));
    if (!stessaLettura(intera, tagliata))
        morvela::fuzz::guasto("the reader depends on where the file is cut", intera.motivo);
    if (intera.rigaRifiutata) {
        const std::size_t righe = static_cast<std::size_t>(std::count(file.begin(), file.end(), '\n')) + 1;
        if (intera.rigaRifiutata > righe) morvela::fuzz::guasto("refusal without a line of the file", intera.motivo);
        if (std::none_of(std::begin(motiviNoti), std::end(motiviNoti), [&](std::string_view noto) {
                return intera.motivo.starts_with(noto);
            }))
            morvela::fuzz::guasto("undocumented refusal", intera.motivo);
        return 0;
    }

    const std::string esito = calcola(intera.campi, impostazioni, file);
    anni(intera, impostazioni, file);
    std::string documento;
    try {
        documento = morvela::testoDocumento(intera.campi, impostazioni, intera.documento, anno);
    } catch (const morvela::ErroreScrittura&) {
        // A text the document cannot carry (a line break, a NUL, bytes that are not UTF-8) is refused.
        return 0;
    }
    const Lettura riletta = leggi(impostazioni, documento, {});
    if (riletta.rigaRifiutata) morvela::fuzz::guasto("a written document is refused", riletta.motivo);
    if (!riletta.avvisi.empty())
        morvela::fuzz::guasto("a written document leaves doubts", riletta.avvisi.front().testo);
    if (riletta.documento.valutazioni() != intera.documento.valutazioni())
        morvela::fuzz::guasto("a written document loses valuations", documento);
    if (morvela::testoDocumento(riletta.campi, impostazioni, riletta.documento, anno) != documento)
        morvela::fuzz::guasto("a written document writes back otherwise", documento);
    if (calcola(riletta.campi, impostazioni, documento) != esito)
        morvela::fuzz::guasto("a written document calculates otherwise", documento);
    return 0;
}

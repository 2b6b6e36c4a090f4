// A text kept as it is is refused for what would split or end its line on reading (a ";", a line
// break, a NUL), for bytes that are not UTF-8, and when its line would pass the reader's limit; a
// description may hold ";", as it is the rest of its line.
#include "documento/scrittorefile.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "calcolo/utf8.h"
#include "documento/formacanonica.h"
#include "documento/lettorefile.h"

namespace morvela {

namespace {

// The names of a line's fields, and the list line of a movement (from 1).
struct NomiRiga {
    const char* tipo;
    const char* data;
    const char* importo;
    const char* descrizione;
    std::optional<std::size_t> riga;
};

// Why the reader would not give `testo` back; `finale` for the last cell of its line.
std::optional<std::string> motivo(std::string_view testo, bool finale)
{
    const auto conservare = [](const char* che) { return std::string(che) + ", che il file non può conservare"; };
    if (!finale && testo.find(';') != std::string_view::npos) return conservare("contiene \";\"");
    if (testo.find_first_of("\r\n") != std::string_view::npos) return conservare("contiene un a capo");
    if (testo.find('\0') != std::string_view::npos) return conservare("contiene un carattere nullo");
    if (!utf8Valido(testo)) return conservare("contiene byte che non sono testo UTF-8");
    return std::nullopt;
}

[[noreturn]] void rifiuta(const char* campo, const NomiRiga& nomi, const std::string& perche)
{
    std::string nome = campo;
    if (nomi.riga) nome += ", riga " + std::to_string(*nomi.riga);
    throw ErroreScrittura(nome + ": " + perche);
}

// A cell: the fixed form when there is one, else the text after an apostrophe.
std::string cella(std::string_view testo, std::optional<std::string> fissa, const char* campo, const NomiRiga& nomi)
{
    if (fissa) return std::move(*fissa);
    if (auto perche = motivo(testo, false)) rifiuta(campo, nomi, *perche);
    return std::string(1, '\'').append(testo);
}

class Scrittore {
public:
    Scrittore(const Impostazioni& impostazioni, int annoCorrente)
        : impostazioni_(impostazioni),
          annoCorrente_(annoCorrente),
          dataVuota_(dataVuotaCon(impostazioni.separatoreData))
    {
        testo_.append(segnoDocumento).append(std::to_string(versioneDocumento)).append(1, '\n');
    }

    // `campo`: a date of the window's date fields, which are whole only in their exact shape.
    void flusso(std::string_view data,
                std::string_view importo,
                const std::string& descrizione,
                const NomiRiga& nomi,
                bool campo)
    {
        // An empty text is a date not entered, and the empty date field too; an empty text in
        // a date field is kept as a text.
        std::string cellaData;
        if (campo ? data != dataVuota_ : !data.empty())
            cellaData = cella(data, dataInFormaFissa(data, impostazioni_, annoCorrente_, campo), nomi.data, nomi);
        // The calculation tells the text "0" from other zeros ("0,0" passes its first check), so
        // only that one is written as a number.
        std::optional<std::string> fissa = importoInFormaFissa(importo, impostazioni_);
        if (fissa == "0.0000" && importo != "0") fissa.reset();
        const std::string cellaImporto = importo.empty() ? std::string{} : cella(importo, fissa, nomi.importo, nomi);
        if (auto perche = motivo(descrizione, true)) rifiuta(nomi.descrizione, nomi, *perche);
        riga(nomi.tipo, cellaData, cellaImporto, descrizione, nomi);
    }

    void annotazione(const Documento::Annotazione& annotazione)
    {
        if (const auto* commento = std::get_if<std::string>(&annotazione.contenuto)) {
            testo_.append(*commento);
            return fineRiga();
        }
        const auto& valutazione = std::get<Valutazione>(annotazione.contenuto);
        riga("valutazione", valutazione.data, valutazione.valore, valutazione.descrizione, {});
    }

    std::string testo() && { return std::move(testo_); }

private:
    void riga(std::string_view tipo,
              std::string_view data,
              std::string_view importo,
              std::string_view descrizione,
              const NomiRiga& nomi)
    {
        const std::size_t byte =
            tipo.size() + 1 + data.size() + 1 + importo.size() + (descrizione.empty() ? 0 : 1 + descrizione.size());
        if (byte > LettoreFile::massimoByteRiga)
            rifiuta(
                nomi.importo, nomi, "con la sua riga passa 1 MiB, più di quanto una riga del file possa conservare");
        testo_.append(tipo).append(1, ';').append(data).append(1, ';').append(importo);
        if (!descrizione.empty()) testo_.append(1, ';').append(descrizione);
        fineRiga();
    }

    // A line read from a file may end in a CR of its own: its line end is then CR LF, whose CR
    // the reader drops.
    void fineRiga()
    {
        if (testo_.ends_with('\r')) testo_.append(1, '\r');
        testo_.append(1, '\n');
    }

    const Impostazioni& impostazioni_;
    int annoCorrente_;
    std::string dataVuota_;
    std::string testo_;
};

}  // namespace

std::string testoDocumento(const Campi& campi,
                           const Impostazioni& impostazioni,
                           const Documento& documento,
                           int annoCorrente)
{
    const Documento allineato = documento.allineato(campi);
    const std::size_t movimenti = allineato.movimenti;
    Scrittore scrittore(impostazioni, annoCorrente);
    auto annotazione = allineato.annotazioni.begin();
    const auto annotazioniFinoA = [&](std::size_t flusso) {
        for (; annotazione != allineato.annotazioni.end() && annotazione->primaDelFlusso <= flusso; ++annotazione)
            scrittore.annotazione(*annotazione);
    };

    annotazioniFinoA(0);
    scrittore.flusso(campi.Edatai,
                     campi.Einiziale,
                     allineato.descrizioneIniziale,
                     {"iniziale",
                      "Data del versamento iniziale",
                      "Versamento iniziale",
                      "Descrizione del versamento iniziale",
                      std::nullopt},
                     true);
    auto descrizione = allineato.descrizioni.begin();
    for (std::size_t i = 0; i < movimenti; ++i) {
        annotazioniFinoA(i + 1);
        const bool descritto = descrizione != allineato.descrizioni.end() && descrizione->movimento == i;
        scrittore.flusso(
            riga(campi.Mdata, i),
            riga(campi.Mmovimento, i),
            descritto ? (descrizione++)->testo : std::string{},
            {"movimento", "Data del movimento", "Importo del movimento", "Descrizione del movimento", i + 1},
            false);
    }
    annotazioniFinoA(movimenti + 1);
    scrittore.flusso(
        campi.Edataf,
        campi.Efinale,
        allineato.descrizioneFinale,
        {"finale", "Data del montante finale", "Montante finale", "Descrizione del montante finale", std::nullopt},
        true);
    annotazioniFinoA(static_cast<std::size_t>(-1));
    return std::move(scrittore).testo();
}

}  // namespace morvela

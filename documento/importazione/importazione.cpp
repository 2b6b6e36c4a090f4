// The import: the encoding, the separator, then the table found from its date column. Lines
// before the table (a title block) and after it (totals) are skipped with a note; every line in
// between is either a movement or a refused row with its reason.
#include "documento/importazione/importazione.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>

#include "calcolo/errore.h"
#include "documento/importazione/colonne.h"
#include "documento/importazione/tabella.h"

namespace morvela {

namespace {

std::string citata(std::string_view testo)
{
    return "\u00AB" + std::string(testo) + "\u00BB";
}

std::string righeSaltate(std::size_t prima, std::size_t ultima)
{
    if (prima == ultima) return "Saltata la riga " + std::to_string(prima);
    return "Saltate le righe da " + std::to_string(prima) + " a " + std::to_string(ultima);
}

const std::string* cella(const RigaTabella& riga, std::size_t colonna)
{
    return colonna < riga.celle.size() ? &riga.celle[colonna] : nullptr;
}

std::size_t colonneDelFile(const std::vector<RigaTabella>& righe)
{
    std::size_t colonne = 0;
    for (const RigaTabella& riga : righe) colonne = std::max(colonne, riga.celle.size());
    return colonne;
}

std::size_t risolvi(const Colonna& colonna, const std::vector<std::string>& intestazioni, std::size_t colonne)
{
    if (const auto* posizione = std::get_if<std::size_t>(&colonna)) {
        if (*posizione >= colonne) {
            throw Errore("La colonna " + std::to_string(*posizione + 1) + " non esiste: il file ne ha " +
                         std::to_string(colonne));
        }
        return *posizione;
    }
    const std::string nome = minuscolo(std::get<std::string>(colonna));
    for (std::size_t i = 0; i < intestazioni.size(); ++i) {
        if (minuscolo(intestazioni[i]) == nome) return i;
    }
    throw Errore("Nessuna colonna si chiama " + citata(std::get<std::string>(colonna)));
}

bool haData(const RigaTabella& riga, std::size_t colonna)
{
    const std::string* testo = cella(riga, colonna);
    return testo && sembraData(*testo);
}

// The first non-empty cell of the first non-empty line in [da, a), to name a skipped block.
std::string primoTesto(const std::vector<RigaTabella>& righe, std::size_t da, std::size_t a)
{
    for (std::size_t i = da; i < a; ++i) {
        for (const std::string& testo : righe[i].celle) {
            if (!testo.empty()) return testo;
        }
    }
    return {};
}

// A note on the non-empty lines in [da, a), if any.
void annotaSaltate(Rilevamento& rilevamento,
                   const std::vector<RigaTabella>& righe,
                   std::size_t da,
                   std::size_t a,
                   std::string_view dove)
{
    std::size_t prima = 0;
    std::size_t ultima = 0;
    for (std::size_t i = da; i < a; ++i) {
        if (righe[i].vuota()) continue;
        if (prima == 0) prima = righe[i].numero;
        ultima = righe[i].numero;
    }
    if (prima == 0) return;
    rilevamento.note.push_back(righeSaltate(prima, ultima) + " " + std::string(dove) + ": " +
                               citata(primoTesto(righe, da, a)));
}

std::optional<TImporto> opposto(TImporto importo)
{
    if (importo.scalato == std::numeric_limits<std::int64_t>::min()) return std::nullopt;
    return TImporto{-importo.scalato};
}

// The amount of a row, or the reason it has none.
std::variant<TImporto, std::string> importoDellaRiga(const RigaTabella& riga, const Rilevamento& rilevamento)
{
    const auto leggi = [&](std::size_t colonna) -> std::variant<std::monostate, TImporto, std::string> {
        const std::string* testo = cella(riga, colonna);
        if (!testo || testo->empty()) return std::monostate{};
        if (const auto importo = leggiNumero(*testo, rilevamento.formaNumero)) return *importo;
        return "importo non valido: " + citata(*testo);
    };
    if (rilevamento.colonnaImporto) {
        auto letto = leggi(*rilevamento.colonnaImporto);
        if (std::holds_alternative<std::monostate>(letto)) return std::string("manca l'importo");
        if (auto* motivo = std::get_if<std::string>(&letto)) return *motivo;
        return std::get<TImporto>(letto);
    }
    auto entrata = leggi(*rilevamento.colonnaEntrate);
    auto uscita = leggi(*rilevamento.colonnaUscite);
    if (auto* motivo = std::get_if<std::string>(&entrata)) return *motivo;
    if (auto* motivo = std::get_if<std::string>(&uscita)) return *motivo;
    const auto* importoEntrata = std::get_if<TImporto>(&entrata);
    const auto* importoUscita = std::get_if<TImporto>(&uscita);
    // A zero in the other column is how some banks leave it blank.
    if (importoEntrata && importoUscita && importoEntrata->scalato != 0 && importoUscita->scalato != 0) {
        return std::string("importo sia in entrata sia in uscita");
    }
    if (importoUscita && (!importoEntrata || importoEntrata->scalato == 0)) {
        // An outflow counts against the account whether the bank writes it with a minus or not.
        if (importoUscita->scalato <= 0) return *importoUscita;
        return TImporto{-importoUscita->scalato};
    }
    if (importoEntrata) return *importoEntrata;
    return std::string("manca l'importo");
}

// The amount cells of the table, for the number form.
std::vector<std::string_view> celleImporto(const std::vector<RigaTabella>& righe,
                                           std::size_t da,
                                           std::size_t a,
                                           const Rilevamento& rilevamento)
{
    std::vector<std::string_view> testi;
    for (std::size_t i = da; i < a; ++i) {
        for (const auto& colonna :
             {rilevamento.colonnaImporto, rilevamento.colonnaEntrate, rilevamento.colonnaUscite}) {
            if (colonna && cella(righe[i], *colonna)) testi.push_back(*cella(righe[i], *colonna));
        }
    }
    return testi;
}

std::vector<std::string_view> celleData(const std::vector<RigaTabella>& righe,
                                        std::size_t da,
                                        std::size_t a,
                                        std::size_t colonna)
{
    std::vector<std::string_view> testi;
    for (std::size_t i = da; i < a; ++i) {
        if (const std::string* testo = cella(righe[i], colonna)) testi.push_back(*testo);
    }
    return testi;
}

// The header row (an index into righe, or nothing) for a table whose first dated row is
// primaData: the nearest non-empty line before it, when it has two texts or more.
std::optional<std::size_t> intestazioneVicina(const std::vector<RigaTabella>& righe, std::size_t primaData)
{
    for (std::size_t i = primaData; i-- > 0;) {
        if (righe[i].vuota()) continue;
        const auto testi = std::count_if(
            righe[i].celle.begin(), righe[i].celle.end(), [](const std::string& c) { return !c.empty(); });
        if (testi >= 2) return i;
        return std::nullopt;
    }
    return std::nullopt;
}

// The description's cell on one line, as a document carries it: line breaks and other control
// characters of a quoted cell become spaces.
std::string descrizioneDi(const RigaTabella& riga, const Rilevamento& rilevamento)
{
    const std::string* testo = rilevamento.colonnaDescrizione ? cella(riga, *rilevamento.colonnaDescrizione) : nullptr;
    if (!testo) return {};
    std::string descrizione = *testo;
    for (char& c : descrizione)
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    return descrizione;
}

// Where the table lies among the file's lines, as indexes into them: its header, if any, and its
// rows from inizio to one before fine.
struct Estensione {
    std::optional<std::size_t> intestazione;
    std::size_t inizio = 0;
    std::size_t fine = 0;
};

// The first line from da with a date in the column, or righe.size().
std::size_t primaDataIn(const std::vector<RigaTabella>& righe, std::size_t colonna, std::size_t da)
{
    std::size_t i = da;
    while (i < righe.size() && !haData(righe[i], colonna)) ++i;
    return i;
}

// The header first, from the date column the content suggests; a date column named in the
// options is then looked up in it. Both go into rilevamento, with the table's extent.
Estensione trovaTabella(const std::vector<RigaTabella>& righe,
                        std::size_t colonne,
                        const OpzioniImportazione& opzioni,
                        Rilevamento& rilevamento)
{
    Estensione tabella;
    if (opzioni.rigaIntestazione && *opzioni.rigaIntestazione > righe.size()) {
        throw Errore("La riga " + std::to_string(*opzioni.rigaIntestazione) + " non esiste: il file ne ha " +
                     std::to_string(righe.size()));
    }
    std::optional<std::size_t> colonnaData;
    if (opzioni.colonnaData && std::holds_alternative<std::size_t>(*opzioni.colonnaData)) {
        colonnaData = risolvi(*opzioni.colonnaData, {}, colonne);
    } else {
        colonnaData = colonnaDateDalContenuto(righe);
    }
    if (opzioni.rigaIntestazione) {
        if (*opzioni.rigaIntestazione > 0) tabella.intestazione = *opzioni.rigaIntestazione - 1;
    } else if (colonnaData) {
        tabella.intestazione = intestazioneVicina(righe, primaDataIn(righe, *colonnaData, 0));
    }
    if (tabella.intestazione) {
        rilevamento.rigaIntestazione = righe[*tabella.intestazione].numero;
        rilevamento.intestazioni = righe[*tabella.intestazione].celle;
    }
    if (opzioni.colonnaData) colonnaData = risolvi(*opzioni.colonnaData, rilevamento.intestazioni, colonne);
    if (!colonnaData) throw Errore("Nessuna colonna di date nel file");
    rilevamento.colonnaData = *colonnaData;

    const std::size_t inizioRicerca = tabella.intestazione ? *tabella.intestazione + 1 : 0;
    if (primaDataIn(righe, *colonnaData, inizioRicerca) == righe.size()) {
        throw Errore("Nessuna data nella colonna " + std::to_string(*colonnaData + 1));
    }
    tabella.inizio = tabella.intestazione ? inizioRicerca : primaDataIn(righe, *colonnaData, 0);
    tabella.fine = righe.size();
    while (!haData(righe[tabella.fine - 1], *colonnaData)) --tabella.fine;
    return tabella;
}

// The amount's column or columns, from the options or from the table, then the description's.
void scegliColonne(const std::vector<RigaTabella>& righe,
                   const Estensione& tabella,
                   std::size_t colonne,
                   const OpzioniImportazione& opzioni,
                   Rilevamento& rilevamento)
{
    if (opzioni.colonneEntrateUscite) {
        rilevamento.colonnaEntrate = risolvi(opzioni.colonneEntrateUscite->first, rilevamento.intestazioni, colonne);
        rilevamento.colonnaUscite = risolvi(opzioni.colonneEntrateUscite->second, rilevamento.intestazioni, colonne);
    } else if (opzioni.colonnaImporto) {
        rilevamento.colonnaImporto = risolvi(*opzioni.colonnaImporto, rilevamento.intestazioni, colonne);
    } else {
        const std::span<const RigaTabella> righeTabella(righe.begin() + static_cast<std::ptrdiff_t>(tabella.inizio),
                                                        righe.begin() + static_cast<std::ptrdiff_t>(tabella.fine));
        const ColonneImporto suggerite =
            colonneImportoSuggerite(rilevamento.intestazioni, righeTabella, rilevamento.colonnaData);
        rilevamento.colonnaImporto = suggerite.importo;
        rilevamento.colonnaEntrate = suggerite.entrate;
        rilevamento.colonnaUscite = suggerite.uscite;
        if (!suggerite.importo && !suggerite.entrate) throw Errore("Nessuna colonna di importi nel file");
    }
    rilevamento.colonnaDescrizione = colonnaDescrizioneSuggerita(
        rilevamento.intestazioni,
        rilevamento.colonnaData,
        {rilevamento.colonnaImporto, rilevamento.colonnaEntrate, rilevamento.colonnaUscite});
}

void scegliForme(const std::vector<RigaTabella>& righe,
                 const Estensione& tabella,
                 const OpzioniImportazione& opzioni,
                 Rilevamento& rilevamento)
{
    rilevamento.formaNumero = opzioni.formaNumero.value_or(rilevaFormaNumero(
        celleImporto(righe, tabella.inizio, tabella.fine, rilevamento), FormaNumero::VirgolaDecimale));
    // Ambiguous dates follow the numbers: an export with "1,234.56" writes its month first.
    const FormaData seAmbigua =
        rilevamento.formaNumero == FormaNumero::PuntoDecimale ? FormaData::MeseGiornoAnno : FormaData::GiornoMeseAnno;
    rilevamento.formaData = opzioni.formaData.value_or(
        rilevaFormaData(celleData(righe, tabella.inizio, tabella.fine, rilevamento.colonnaData), seAmbigua));
}

// A row of the table as a movement, or the reason it is refused; a blank row is neither.
std::variant<std::monostate, MovimentoImportato, std::string> leggiRiga(const RigaTabella& riga,
                                                                        const Rilevamento& rilevamento,
                                                                        bool segnoInvertito)
{
    if (riga.troppoLunga) return "riga troppo lunga (oltre " + std::to_string(lunghezzaMassimaRiga) + " byte)";
    if (riga.vuota()) return std::monostate{};
    const std::string* testoData = cella(riga, rilevamento.colonnaData);
    if (!testoData || testoData->empty()) return std::string("manca la data");
    const auto data = leggiData(*testoData, rilevamento.formaData);
    if (!data) return "data non valida: " + citata(*testoData);
    auto importo = importoDellaRiga(riga, rilevamento);
    if (auto* motivo = std::get_if<std::string>(&importo)) return std::move(*motivo);
    std::optional<TImporto> valore = std::get<TImporto>(importo);
    if (segnoInvertito) valore = opposto(*valore);
    if (!valore) return std::string("importo fuori scala");
    return MovimentoImportato{riga.numero, *data, *valore, descrizioneDi(riga, rilevamento)};
}

}  // namespace

Colonna colonnaDaTesto(std::string_view testo)
{
    const bool numero = !testo.empty() && testo.size() <= 9 &&
                        std::all_of(testo.begin(), testo.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (numero) {
        const std::size_t posizione = std::stoul(std::string(testo));
        if (posizione > 0) return posizione - 1;
    }
    return std::string(testo);
}

Importazione importa(std::string_view byte, const OpzioniImportazione& opzioni)
{
    Importazione risultato;
    Rilevamento& rilevamento = risultato.rilevamento;
    rilevamento.codifica = opzioni.codifica.value_or(rilevaCodifica(byte));
    const std::string testo = inUtf8(byte, rilevamento.codifica);
    rilevamento.separatore = opzioni.separatore.value_or(rilevaSeparatore(testo));
    std::vector<RigaTabella> righe = dividiTabella(testo, rilevamento.separatore);
    const std::size_t colonne = colonneDelFile(righe);

    const Estensione tabella = trovaTabella(righe, colonne, opzioni, rilevamento);
    scegliColonne(righe, tabella, colonne, opzioni, rilevamento);
    scegliForme(righe, tabella, opzioni, rilevamento);
    annotaSaltate(rilevamento, righe, 0, tabella.intestazione.value_or(tabella.inizio), "prima della tabella");
    annotaSaltate(rilevamento, righe, tabella.fine, righe.size(), "dopo la tabella");

    for (std::size_t i = tabella.inizio; i < tabella.fine; ++i) {
        auto letta = leggiRiga(righe[i], rilevamento, opzioni.segnoInvertito);
        if (auto* movimento = std::get_if<MovimentoImportato>(&letta))
            risultato.movimenti.push_back(std::move(*movimento));
        if (auto* motivo = std::get_if<std::string>(&letta))
            risultato.scartate.push_back({righe[i].numero, std::move(*motivo)});
    }
    // The cells move to the preview once read: a large export is not held twice.
    rilevamento.celle.reserve(righe.size());
    for (RigaTabella& riga : righe) rilevamento.celle.push_back(std::move(riga.celle));
    if (opzioni.ordinaPerData) {
        std::stable_sort(risultato.movimenti.begin(),
                         risultato.movimenti.end(),
                         [](const MovimentoImportato& a, const MovimentoImportato& b) { return a.data < b.data; });
    }
    return risultato;
}

}  // namespace morvela

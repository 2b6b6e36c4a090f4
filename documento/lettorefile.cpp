// Line ends are "\n" or "\r\n", as a spreadsheet on any system writes them; a UTF-8 byte order
// mark in front of the first line is dropped. Every other byte, NUL included, is the field's.
// The refusals name the likely cause (UTF-16, CR-only line ends, a trailing separator) when a
// line's shape points to one.
#include "documento/lettorefile.h"

#include <utility>

#include "documento/formacanonica.h"

namespace morvela {

namespace {

constexpr std::string_view bom = "\xEF\xBB\xBF";
constexpr const char* fineRigaSoloCr = "le righe finiscono con il solo CR: vanno separate da LF o da CR LF";

// A line of a UTF-16 file: the byte order mark, or a NUL beside a byte that is not, as a date or
// a "#" starts in UTF-16 without the mark.
bool utf16(std::string_view riga)
{
    if (riga.starts_with("\xFF\xFE") || riga.starts_with("\xFE\xFF")) return true;
    return riga.size() >= 2 && (riga[0] == '\0') != (riga[1] == '\0');
}

// The first ";" or tab from `da` on; a plain loop, as find_first_of searches the set once per byte.
std::size_t separatore(std::string_view testo, std::size_t da = 0)
{
    for (std::size_t i = da; i < testo.size(); ++i)
        if (testo[i] == ';' || testo[i] == '\t') return i;
    return std::string_view::npos;
}

// The cells of a document's line: the kind of line, the date, the amount, and all the rest, ";"
// included, the description.
struct Celle {
    std::string_view tipo;
    std::string_view data;
    std::string_view importo;
    std::string_view descrizione;
};

std::optional<Celle> celle(std::string_view testo)
{
    const std::size_t primo = testo.find(';');
    const std::size_t secondo = primo == std::string_view::npos ? primo : testo.find(';', primo + 1);
    if (secondo == std::string_view::npos) return std::nullopt;
    const std::size_t terzo = testo.find(';', secondo + 1);
    Celle celle{testo.substr(0, primo), testo.substr(primo + 1, secondo - primo - 1), testo.substr(secondo + 1), {}};
    if (terzo != std::string_view::npos) {
        celle.importo = testo.substr(secondo + 1, terzo - secondo - 1);
        celle.descrizione = testo.substr(terzo + 1);
    }
    return celle;
}

constexpr char apostrofo = '\'';

// A date cell of a document as the window shows it: empty stays empty, a text after an
// apostrophe is kept as it stands, else the fixed form becomes the locale's.
std::string cellaData(std::string_view cella, const Impostazioni& impostazioni, std::size_t riga)
{
    if (cella.empty()) return {};
    if (cella.front() == apostrofo) return std::string(cella.substr(1));
    if (auto data = dataDallaFormaFissa(cella, impostazioni)) return std::move(*data);
    throw ErroreRiga(riga,
                     "la data va scritta AAAA-MM-GG (come 2025-01-31), o dopo un apostrofo se è un testo da "
                     "tenere com'è");
}

std::string cellaImporto(std::string_view cella, const Impostazioni& impostazioni, std::size_t riga)
{
    if (cella.empty()) return {};
    if (cella.front() == apostrofo) return std::string(cella.substr(1));
    if (auto importo = importoDallaFormaFissa(cella, impostazioni)) return std::move(*importo);
    throw ErroreRiga(riga,
                     "l'importo va scritto con il punto e quattro decimali (come 1234.5000), o dopo un "
                     "apostrofo se è un testo da tenere com'è");
}

bool cifra(char c)
{
    return c >= '0' && c <= '9';
}

// A day or a month of one or two digits from `i` on.
std::optional<int> numeroBreve(std::string_view testo, std::size_t& i)
{
    if (i >= testo.size() || !cifra(testo[i])) return std::nullopt;
    int valore = testo[i++] - '0';
    if (i < testo.size() && cifra(testo[i])) valore = valore * 10 + (testo[i++] - '0');
    if (i < testo.size() && cifra(testo[i])) return std::nullopt;
    return valore;
}

}  // namespace

std::string dataVuotaCon(const std::string& separatoreData)
{
    return "  " + separatoreData + "  " + separatoreData + "    ";
}

LettoreFile::LettoreFile(const Impostazioni& impostazioni, int annoCorrente)
    : impostazioni_(impostazioni),
      annoCorrente_(annoCorrente),
      dataVuota_(dataVuotaCon(impostazioni.separatoreData)),
      ordineDaDecidere_(ordineData(impostazioni) != OrdineData::AnnoMeseGiorno)
{
    campi_.Edatai = dataVuota_;
    campi_.Edataf = dataVuota_;
}

void LettoreFile::riserva(std::size_t byte)
{
    // The shortest movement line one is likely to meet ("1/1/25;5\n" and a little) gives the
    // most lines the file can hold; each list's text is at most the file.
    constexpr std::size_t byteRigaStimati = 10;
    campi_.Mmovimento.reserve(byte / byteRigaStimati, byte);
    campi_.Mdata.reserve(byte / byteRigaStimati, byte);
}

void LettoreFile::leggi(std::string_view pezzo)
{
    for (std::size_t a_capo; (a_capo = pezzo.find('\n')) != std::string_view::npos; pezzo.remove_prefix(a_capo + 1)) {
        controllaLunghezza(inSospeso_.size() + a_capo, pezzo.substr(0, a_capo));
        if (inSospeso_.empty()) {
            riga(pezzo.substr(0, a_capo));
        } else {
            inSospeso_.append(pezzo.substr(0, a_capo));
            riga(inSospeso_);
            inSospeso_.clear();
        }
    }
    controllaLunghezza(inSospeso_.size() + pezzo.size(), pezzo);
    inSospeso_.append(pezzo);
}

void LettoreFile::controllaLunghezza(std::size_t byte, std::string_view coda) const
{
    if (byte <= massimoByteRiga) return;
    // A file whose lines end in CR alone reads as one long line: say so rather than "too long".
    const auto soloCr = [](std::string_view testo) {
        const std::size_t cr = testo.find('\r');
        return cr != std::string_view::npos && cr + 1 < testo.size();
    };
    if (soloCr(inSospeso_) || soloCr(coda)) throw ErroreRiga(righe_ + 1, fineRigaSoloCr);
    throw ErroreRiga(righe_ + 1, "riga troppo lunga");
}

Campi LettoreFile::fine()
{
    if (!inSospeso_.empty()) {
        riga(inSospeso_);
        inSospeso_.clear();
    }
    if (forma_ == Forma::Documento) {
        if (!finaleLetto_) throw ErroreRiga(righe_, "manca la riga finale: finale;data;importo");
    } else if (flussi_ > 1) {
        // The last cash flow went into the lists with the movements: it is the final value. An
        // empty date leaves the window's empty date field.
        std::string data(campi_.Mdata.back());
        if (!data.empty()) campi_.Edataf = dataDelCampo(std::move(data), righeFlussi_.riga(flussi_ - 1));
        campi_.Efinale = campi_.Mmovimento.back();
        campi_.Mdata.pop_back();
        campi_.Mmovimento.pop_back();
    }
    if (forma_ == Forma::Semplice && ordineDaDecidere_ && primaAmbigua_) {
        const bool giornoPrima = ordineData(impostazioni_) == OrdineData::GiornoMeseAnno;
        avvisi_.push_back({*primaAmbigua_,
                           std::string("data ambigua: si legge con il giorno prima del mese o con il mese prima del "
                                       "giorno, e nessuna data del file lo decide (nessun numero oltre il 12); letta "
                                       "con il ") +
                               (giornoPrima ? "giorno prima del mese" : "mese prima del giorno") +
                               ", come nelle impostazioni del sistema"});
    }
    documento_.movimenti = campi_.Mdata.size();
    documento_.ancora(campi_);
    return std::move(campi_);
}

void LettoreFile::riga(std::string_view testo)
{
    ++righe_;
    if (righe_ == 1 && testo.starts_with(bom)) testo.remove_prefix(bom.size());
    if (testo.ends_with('\r')) testo.remove_suffix(1);
    // Before the comments: a UTF-16 "#" is one too.
    if (utf16(testo)) throw ErroreRiga(righe_, "il file non è UTF-8: sembra UTF-16, va salvato come UTF-8");
    if (righe_ == 1 && testo.starts_with(segnoDocumento)) return versione(testo.substr(segnoDocumento.size()));
    if (testo.empty() || testo.front() == '#') {
        documento_.annotazioni.push_back({flussi_, std::string(testo), std::nullopt});
        return;
    }
    if (forma_ == Forma::Documento) return rigaDocumento(testo);
    forma_ = Forma::Semplice;
    rigaSemplice(testo);
}

void LettoreFile::versione(std::string_view testo)
{
    // A spreadsheet may add empty cells to make every line as long as the longest.
    while (testo.ends_with(';')) testo.remove_suffix(1);
    const bool numero = !testo.empty() && testo.size() < 10 &&
                        testo.find_first_not_of("0123456789") == std::string_view::npos && testo.front() != '0';
    if (!numero || std::stoi(std::string(testo)) < versioneDocumento)
        throw ErroreRiga(righe_, "segno di versione non valido: la prima riga di un documento è #morvela;documento;2");
    if (std::stoi(std::string(testo)) > versioneDocumento)
        throw ErroreRiga(righe_,
                         "documento della versione " + std::string(testo) +
                             ", scritto da un Morvela più recente: questo legge i documenti fino alla versione 2");
    forma_ = Forma::Documento;
}

void LettoreFile::rigaDocumento(std::string_view testo)
{
    const std::optional<Celle> letta = celle(testo);
    if (!letta) throw ErroreRiga(righe_, "la riga deve essere tipo;data;importo;descrizione");
    const Celle& c = *letta;
    if (c.tipo == "valutazione") {
        // Only carried: its date and value are checked for their forms alone.
        if (!dataDallaFormaFissa(c.data, impostazioni_) || !importoDallaFormaFissa(c.importo, impostazioni_))
            throw ErroreRiga(righe_, "una valutazione ha data e valore, scritti AAAA-MM-GG e 1234.5000");
        righeValutazioni_.push_back(righe_);
        documento_.annotazioni.push_back(
            {flussi_,
             Valutazione{std::string(c.data), std::string(c.importo), std::string(c.descrizione)},
             std::nullopt});
        return;
    }
    const bool iniziale = c.tipo == "iniziale";
    if (!iniziale && c.tipo != "movimento" && c.tipo != "finale")
        throw ErroreRiga(righe_,
                         "tipo di riga sconosciuto: il primo campo è iniziale, movimento, valutazione o finale");
    if (iniziale && flussi_ > 0) throw ErroreRiga(righe_, "una sola riga iniziale, prima dei movimenti");
    if (!iniziale && flussi_ == 0)
        throw ErroreRiga(righe_, "prima dei movimenti e della riga finale va la riga iniziale");
    if (finaleLetto_) throw ErroreRiga(righe_, "dopo la riga finale vengono solo valutazioni e commenti");

    std::string data = cellaData(c.data, impostazioni_, righe_);
    std::string importo = cellaImporto(c.importo, impostazioni_, righe_);
    righeFlussi_.annota(flussi_, righe_);
    ++flussi_;
    if (iniziale || c.tipo == "finale") {
        finaleLetto_ = !iniziale;
        (iniziale ? campi_.Edatai : campi_.Edataf) = c.data.empty() ? dataVuota_ : std::move(data);
        (iniziale ? campi_.Einiziale : campi_.Efinale) = std::move(importo);
        (iniziale ? documento_.descrizioneIniziale : documento_.descrizioneFinale) = c.descrizione;
        return;
    }
    if (!c.descrizione.empty())
        documento_.descrizioni.push_back({campi_.Mdata.size(), data, importo, std::string(c.descrizione)});
    campi_.Mdata.push_back(data);
    campi_.Mmovimento.push_back(importo);
}

void LettoreFile::rigaSemplice(std::string_view testo)
{
    const std::size_t primo = separatore(testo);
    const std::size_t secondo = primo == std::string_view::npos ? primo : separatore(testo, primo + 1);
    // A CR inside a refused line is most likely a line end of a file that uses CR alone.
    if ((primo == std::string_view::npos || secondo != std::string_view::npos) &&
        testo.find('\r') != std::string_view::npos)
        throw ErroreRiga(righe_, fineRigaSoloCr);
    if (primo == std::string_view::npos)
        throw ErroreRiga(righe_, "manca il separatore tra data e importo (\";\" o tabulazione)");
    if (secondo != std::string_view::npos && secondo + 1 == testo.size())
        throw ErroreRiga(righe_, "separatore di troppo in fondo alla riga: la riga deve essere data;importo");
    if (secondo != std::string_view::npos)
        throw ErroreRiga(righe_, "più di due campi: la riga deve essere data;importo");
    const std::string_view data = testo.substr(0, primo);
    const std::string_view importo = testo.substr(primo + 1);

    if (ordineDaDecidere_) osservaOrdine(data);
    righeFlussi_.annota(flussi_, righe_);
    ++flussi_;
    if (flussi_ == 1) {
        if (!data.empty()) campi_.Edatai = dataDelCampo(std::string(data), righe_);
        campi_.Einiziale = importo;
        return;
    }
    // A year-first date written by a script reads in no other order: it is put in the locale's,
    // which the calculation reads.
    std::optional<std::string> iso;
    if (data.size() == 10 && data[4] == '-') iso = dataDallaFormaFissa(data, impostazioni_);
    campi_.Mdata.push_back(iso ? std::string_view(*iso) : data);
    campi_.Mmovimento.push_back(importo);
}

std::string LettoreFile::dataDelCampo(std::string&& data, std::size_t riga) const
{
    // The field's own shape: two digits, the separator, two digits, the separator, four digits,
    // blanks where none was typed. Kept as it is, finished or not, as the field holds it.
    const std::string& separatore = impostazioni_.separatoreData;
    const auto cifraOVuoto = [](char c) { return cifra(c) || c == ' '; };
    const std::size_t s = separatore.size();
    if (data.size() == 8 + 2 * s && data.compare(2, s, separatore) == 0 && data.compare(4 + s, s, separatore) == 0) {
        bool forma = true;
        for (std::size_t i : {std::size_t{0}, std::size_t{1}, 2 + s, 3 + s}) forma = forma && cifraOVuoto(data[i]);
        for (std::size_t i = 4 + 2 * s; i < data.size(); ++i) forma = forma && cifraOVuoto(data[i]);
        if (forma) return std::move(data);
    }
    // Else any whole date, year first as scripts write it or in the locale's order, is put in that shape.
    if (auto campo = dataDallaFormaFissa(data, impostazioni_)) return std::move(*campo);
    if (auto fissa = dataInFormaFissa(data, impostazioni_, annoCorrente_, false))
        if (auto campo = dataDallaFormaFissa(*fissa, impostazioni_)) return std::move(*campo);
    throw ErroreRiga(riga,
                     "la data non è valida: servono giorno, mese e anno nell'ordine delle impostazioni del sistema");
}

void LettoreFile::osservaOrdine(std::string_view data)
{
    // Two numbers of one or two digits, then a separator and the year: a date of either order.
    std::size_t i = data.find_first_not_of(' ');
    if (i == std::string_view::npos) return;
    const std::optional<int> primo = numeroBreve(data, i);
    if (!primo || i >= data.size()) return;
    ++i;
    const std::optional<int> secondo = numeroBreve(data, i);
    if (!secondo || i + 1 >= data.size() || !cifra(data[i + 1]) || *primo == 0 || *secondo == 0) return;
    if (*primo > 12 || *secondo > 12)
        ordineDaDecidere_ = false;
    else if (*primo != *secondo && !primaAmbigua_)
        primaAmbigua_ = righe_;
}

}  // namespace morvela

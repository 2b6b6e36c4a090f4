// Rows and cells of a delimited text. Detection looks only at the first lines, since a title
// block and a table of a few hundred rows are enough to tell the separator.
#include "documento/importazione/tabella.h"

#include <algorithm>
#include <map>
#include <utility>

namespace morvela {

namespace {

constexpr std::size_t righeEsaminate = 200;

// The lines of the text, without their ends.
std::vector<std::string_view> righe(std::string_view testo)
{
    std::vector<std::string_view> risultato;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        const std::size_t fine = testo.find_first_of("\r\n", inizio);
        if (fine == std::string_view::npos) {
            risultato.push_back(testo.substr(inizio));
            break;
        }
        risultato.push_back(testo.substr(inizio, fine - inizio));
        inizio = fine + (testo.compare(fine, 2, "\r\n") == 0 ? 2 : 1);
    }
    return risultato;
}

std::string_view senzaBlank(std::string_view testo)
{
    const std::size_t inizio = testo.find_first_not_of(" \t");
    if (inizio == std::string_view::npos) return {};
    return testo.substr(inizio, testo.find_last_not_of(" \t") - inizio + 1);
}

// The cells of one row, read a piece at a time since a quoted cell may hold line ends; at most
// colonneMassime of them are kept.
class Celle {
public:
    // The row's first line.
    Celle(std::string_view riga, char separatore) : separatore_(separatore)
    {
        // Sized once: a million rows of grown vectors would cost a third more memory.
        celle_.reserve(std::min<std::size_t>(std::count(riga.begin(), riga.end(), separatore) + 1, colonneMassime));
        leggi(riga);
    }

    // The text that follows: a line end and the next line, while a quoted cell is open.
    void leggi(std::string_view testo)
    {
        for (std::size_t i = 0; i < testo.size(); ++i) {
            const char c = testo[i];
            if (traVirgolette_) {
                if (c != '"') {
                    cella_ += c;
                } else if (i + 1 < testo.size() && testo[i + 1] == '"') {
                    cella_ += '"';
                    ++i;
                } else {
                    traVirgolette_ = false;
                }
            } else if (c == separatore_) {
                chiudi();
            } else if (c == '"' && senzaBlank(cella_).empty()) {
                cella_.clear();
                traVirgolette_ = citata_ = true;
            } else if (!(citata_ && (c == ' ' || c == '\t'))) {
                cella_ += c;
            }
        }
    }

    bool aperta() const { return traVirgolette_; }

    // A quote still open closes here.
    std::vector<std::string> fine() &&
    {
        chiudi();
        return std::move(celle_);
    }

private:
    void chiudi()
    {
        if (celle_.size() < colonneMassime) celle_.push_back(citata_ ? cella_ : std::string(senzaBlank(cella_)));
        cella_.clear();
        citata_ = false;
    }

    char separatore_;
    std::vector<std::string> celle_;
    std::string cella_;
    bool traVirgolette_ = false;
    bool citata_ = false;  // the cell had quotes: its blanks inside them stay
};

// The cells of the row that starts on line `i`, which takes the following lines while a quoted
// cell holds their line ends, as they are in the text; `i` is left on the row's last line. A quote
// that no line closes within the line limit closes at the end of its own line, so a stray one
// costs one row, not the rest of the file.
std::vector<std::string> celleDellaRiga(const std::vector<std::string_view>& linee, std::size_t& i, char separatore)
{
    Celle celle(linee[i], separatore);
    const char* inizio = linee[i].data();
    std::size_t ultima = i;
    while (celle.aperta() && ultima + 1 < linee.size()) {
        const char* da = linee[ultima].data() + linee[ultima].size();
        const char* fine = linee[ultima + 1].data() + linee[ultima + 1].size();
        if (static_cast<std::size_t>(fine - inizio) > lunghezzaMassimaRiga) break;
        celle.leggi(std::string_view(da, static_cast<std::size_t>(fine - da)));
        ++ultima;
    }
    if (celle.aperta() && ultima != i) return std::move(Celle(linee[i], separatore)).fine();
    i = ultima;
    return std::move(celle).fine();
}

// How many cells the line has with this separator, quotes respected.
std::size_t contaCelle(std::string_view riga, char separatore)
{
    std::size_t conteggio = 1;
    bool traVirgolette = false;
    for (const char c : riga) {
        if (c == '"') {
            traVirgolette = !traVirgolette;
        } else if (c == separatore && !traVirgolette) {
            ++conteggio;
        }
    }
    return conteggio;
}

}  // namespace

bool RigaTabella::vuota() const
{
    return !troppoLunga && std::all_of(celle.begin(), celle.end(), [](const std::string& c) { return c.empty(); });
}

char rilevaSeparatore(std::string_view testo)
{
    std::vector<std::string_view> esaminate;
    for (const std::string_view riga : righe(testo)) {
        if (esaminate.size() == righeEsaminate) break;
        if (!senzaBlank(riga).empty() && riga.size() <= lunghezzaMassimaRiga) esaminate.push_back(riga);
    }
    char scelto = separatoriNoti.front();
    std::size_t righeMigliori = 0;
    std::size_t celleMigliori = 0;
    for (const char separatore : separatoriNoti) {
        std::map<std::size_t, std::size_t> righePerConteggio;
        for (const std::string_view riga : esaminate) {
            const std::size_t conteggio = contaCelle(riga, separatore);
            if (conteggio >= 2) ++righePerConteggio[conteggio];
        }
        for (const auto& [conteggio, numero] : righePerConteggio) {
            if (numero > righeMigliori || (numero == righeMigliori && conteggio > celleMigliori)) {
                scelto = separatore;
                righeMigliori = numero;
                celleMigliori = conteggio;
            }
        }
    }
    return scelto;
}

std::vector<RigaTabella> dividiTabella(std::string_view testo, char separatore)
{
    const std::vector<std::string_view> linee = righe(testo);
    std::vector<RigaTabella> tabella;
    for (std::size_t i = 0; i < linee.size(); ++i) {
        RigaTabella letta;
        letta.numero = tabella.size() + 1;
        if (linee[i].size() > lunghezzaMassimaRiga) {
            letta.troppoLunga = true;
        } else {
            letta.celle = celleDellaRiga(linee, i, separatore);
        }
        tabella.push_back(std::move(letta));
    }
    return tabella;
}

std::string nomeSeparatore(char separatore)
{
    switch (separatore) {
        case ';': return "punto e virgola";
        case ',': return "virgola";
        case '\t': return "tabulazione";
        case '|': return "barra verticale";
        default: break;
    }
    return std::string("\"") + separatore + "\"";
}

}  // namespace morvela

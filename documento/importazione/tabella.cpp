// Lines and cells of a delimited text. Detection looks only at the first lines, since a title
// block and a table of a few hundred rows are enough to tell the separator.
#include "documento/importazione/tabella.h"

#include <algorithm>
#include <map>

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

// The cells of one line; at most colonneMassime of them are kept.
std::vector<std::string> celle(std::string_view riga, char separatore)
{
    std::vector<std::string> risultato;
    // Sized once: a million rows of grown vectors would cost a third more memory.
    risultato.reserve(std::min<std::size_t>(std::count(riga.begin(), riga.end(), separatore) + 1, colonneMassime));
    std::string cella;
    bool traVirgolette = false;
    bool citata = false;  // the cell had quotes: its blanks inside them stay
    const auto chiudi = [&] {
        if (risultato.size() < colonneMassime) {
            risultato.push_back(citata ? cella : std::string(senzaBlank(cella)));
        }
        cella.clear();
        citata = false;
    };
    for (std::size_t i = 0; i < riga.size(); ++i) {
        const char c = riga[i];
        if (traVirgolette) {
            if (c != '"') {
                cella += c;
            } else if (i + 1 < riga.size() && riga[i + 1] == '"') {
                cella += '"';
                ++i;
            } else {
                traVirgolette = false;
            }
        } else if (c == separatore) {
            chiudi();
        } else if (c == '"' && senzaBlank(cella).empty()) {
            cella.clear();
            traVirgolette = citata = true;
        } else if (!(citata && (c == ' ' || c == '\t'))) {
            cella += c;
        }
    }
    chiudi();
    return risultato;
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
    std::vector<RigaTabella> tabella;
    std::size_t numero = 0;
    for (const std::string_view riga : righe(testo)) {
        RigaTabella letta;
        letta.numero = ++numero;
        if (riga.size() > lunghezzaMassimaRiga) {
            letta.troppoLunga = true;
        } else {
            letta.celle = celle(riga, separatore);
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

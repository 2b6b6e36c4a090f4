/*
 * Quotes the cells that need it, joins them into rows and concatenates the rows into one text,
 * keeping no state between calls.
 */
#include "documento/importazione/scrittoretabella.h"

namespace morvela {

namespace {

// Must match the blanks senzaBlank trims in tabella.cpp, or edge blanks would be lost on
// rereading.
bool blank(char c)
{
    return c == ' ' || c == '\t';
}

std::string cella(const std::string& testo, char separatore)
{
    // Readers trim the blanks around a cell that has no quotes, the import's among them.
    const bool bordi = !testo.empty() && (blank(testo.front()) || blank(testo.back()));
    if (!bordi && testo.find_first_of(std::string{separatore, '"', '\n', '\r'}) == std::string::npos) return testo;
    std::string citata = "\"";
    for (const char c : testo) {
        // With this doubling, a"b comes out as "a""b".
        if (c == '"') citata += '"';
        citata += c;
    }
    return citata + '"';
}

}  // namespace

std::string rigaComeTesto(const std::vector<std::string>& riga, char separatore)
{
    std::string testo;
    for (std::size_t i = 0; i < riga.size(); ++i) {
        // No separator precedes the first cell, so a row without cells gives just "\n", as does
        // one empty cell.
        if (i) testo += separatore;
        testo += cella(riga[i], separatore);
    }
    return testo + '\n';
}

std::string foglioComeTesto(const std::vector<std::vector<std::string>>& foglio, char separatore)
{
    std::string testo;
    for (const auto& riga : foglio) testo += rigaComeTesto(riga, separatore);
    return testo;
}

}  // namespace morvela

#include "documento/importazione/scrittoretabella.h"

namespace morvela {

namespace {

std::string cella(const std::string& testo, char separatore)
{
    if (testo.find_first_of(std::string{separatore, '"', '\n', '\r'}) == std::string::npos) return testo;
    std::string citata = "\"";
    for (const char c : testo) {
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

// Dates of exports, read into year, month and day; the calendar checks come from std::chrono.
#include "documento/importazione/formadata.h"

#include <array>
#include <chrono>
#include <cstddef>

namespace morvela {

namespace {

// Splits a text into three numbers with their digit counts, from which the public functions work.
// One asks only whether the shape fits, one looks through several texts for the first that settles
// the order of day, month and year, and one reads a text in a given order and checks it against
// the calendar. The shape check knows no ranges, so "99/99/2024" still looks like a date and fails
// only when read.
struct Parti {
    std::array<int, 3> numeri{};
    std::array<std::size_t, 3> cifre{};
};

// A time of day after the date, "10:32" or "10:32:05" (with '.' too): only digits and marks, so
// that "01/01/2024 - 31/03/2024" is not taken for a date.
bool ora(std::string_view testo)
{
    // The colon is required: "15.30" alone after the date is not taken as a time.
    return !testo.empty() && testo.find_first_not_of("0123456789:.") == std::string_view::npos &&
           testo.find(':') != std::string_view::npos;
}

// The three numbers of a date, the same separator between them, maybe a time of day after a blank.
std::optional<Parti> parti(std::string_view testo)
{
    // The first blank splits the text, so a leading or trailing blank makes it no date.
    if (const std::size_t blank = testo.find(' '); blank != std::string_view::npos) {
        if (!ora(testo.substr(blank + 1))) return std::nullopt;
        testo = testo.substr(0, blank);
    }
    Parti risultato;
    std::size_t pos = 0;
    char separatore = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0) {
            if (pos >= testo.size()) return std::nullopt;
            const char c = testo[pos];
            if (c != '/' && c != '.' && c != '-') return std::nullopt;
            // 0 means no separator met yet; after the first, "01/02-2024" is refused.
            if (separatore != 0 && c != separatore) return std::nullopt;
            separatore = c;
            ++pos;
        }
        int numero = 0;
        std::size_t cifre = 0;
        // Stopping at four digits keeps the number small; a fifth digit is left over and fails the
        // separator or the end check, as in "20240131".
        while (pos < testo.size() && testo[pos] >= '0' && testo[pos] <= '9' && cifre < 4) {
            numero = numero * 10 + (testo[pos++] - '0');
            ++cifre;
        }
        if (cifre == 0) return std::nullopt;
        risultato.numeri[i] = numero;
        risultato.cifre[i] = cifre;
    }
    if (pos != testo.size()) return std::nullopt;
    // "2024-1-31" and "31/1/24" both pass, while a year of three digits fits neither shape.
    const bool annoPrima = risultato.cifre[0] == 4 && risultato.cifre[1] <= 2 && risultato.cifre[2] <= 2;
    const bool annoDopo =
        risultato.cifre[0] <= 2 && risultato.cifre[1] <= 2 && (risultato.cifre[2] == 2 || risultato.cifre[2] == 4);
    if (!annoPrima && !annoDopo) return std::nullopt;
    return risultato;
}

int annoIntero(int anno, std::size_t cifre)
{
    // Two-digit years turn at 70: 69 is 2069 and 70 is 1970. A year written with four digits is
    // kept as it is.
    if (cifre > 2) return anno;
    return anno < 70 ? 2000 + anno : 1900 + anno;
}

}  // namespace

bool sembraData(std::string_view testo)
{
    return parti(testo).has_value();
}

FormaData rilevaFormaData(const std::vector<std::string_view>& testi, FormaData seAmbigua)
{
    for (const std::string_view testo : testi) {
        const auto p = parti(testo);
        if (!p) continue;
        if (p->cifre[0] == 4) return FormaData::AnnoMeseGiorno;
        // A number above 12 cannot be a month: 13/05 puts the day first, 05/13 the month. 05/06
        // settles nothing and the next text is tried.
        if (p->numeri[0] > 12) return FormaData::GiornoMeseAnno;
        if (p->numeri[1] > 12) return FormaData::MeseGiornoAnno;
    }
    return seAmbigua;
}

std::optional<DataCivile> leggiData(std::string_view testo, FormaData forma)
{
    const auto p = parti(testo);
    if (!p) return std::nullopt;
    const bool annoPrima = p->cifre[0] == 4;
    // The year must stand where the form wants it, so "2024-01-31" read day first gives nothing
    // rather than a wrong date.
    if (annoPrima != (forma == FormaData::AnnoMeseGiorno)) return std::nullopt;
    DataCivile data;
    switch (forma) {
        case FormaData::GiornoMeseAnno:
            data = {annoIntero(p->numeri[2], p->cifre[2]), p->numeri[1], p->numeri[0]};
            break;
        case FormaData::MeseGiornoAnno:
            data = {annoIntero(p->numeri[2], p->cifre[2]), p->numeri[0], p->numeri[1]};
            break;
        case FormaData::AnnoMeseGiorno: data = {p->numeri[0], p->numeri[1], p->numeri[2]}; break;
    }
    const std::chrono::year_month_day ymd{std::chrono::year{data.anno},
                                          std::chrono::month(static_cast<unsigned>(data.mese)),
                                          std::chrono::day(static_cast<unsigned>(data.giorno))};
    // ok() refuses days such as 31 February, but accepts year 0, hence the second test.
    if (!ymd.ok() || data.anno < 1) return std::nullopt;
    return data;
}

std::string_view nomeFormaData(FormaData forma)
{
    switch (forma) {
        case FormaData::GiornoMeseAnno: return "gg/mm/aaaa";
        case FormaData::MeseGiornoAnno: return "mm/gg/aaaa";
        case FormaData::AnnoMeseGiorno: break;
    }
    return "aaaa-mm-gg";
}

}  // namespace morvela

// The dates of an export: three numbers joined by '/', '.' or '-', in one of three orders, the
// year of two or four digits; a time of day after a blank is ignored.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace morvela {

enum class FormaData { GiornoMeseAnno, MeseGiornoAnno, AnnoMeseGiorno };

struct DataCivile {
    int anno = 0;
    int mese = 0;
    int giorno = 0;

    friend auto operator<=>(const DataCivile&, const DataCivile&) = default;
};

// Whether the text has the shape of a date in any of the orders (not whether the day exists).
bool sembraData(std::string_view testo);

// The order the texts fit: a four-digit first number says year first; a first number above 12
// says day first, a second one month first. Without such evidence, seAmbigua decides.
FormaData rilevaFormaData(const std::vector<std::string_view>& testi, FormaData seAmbigua);

// A two-digit year 00-69 is in 2000-2069, 70-99 in 1970-1999. Nothing for a date that does not
// exist or is out of years 1 to 9999.
std::optional<DataCivile> leggiData(std::string_view testo, FormaData forma);

// "gg/mm/aaaa", "mm/gg/aaaa", "aaaa-mm-gg".
std::string_view nomeFormaData(FormaData forma);

}  // namespace morvela

// TImporto: an amount of money as a signed 64-bit count of ten-thousandths (four fixed decimals),
// with the amount parse and the amount-to-text conversion.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calcolo/impostazioni.h"

namespace morvela {

struct TImporto {
    static constexpr std::int64_t scala = 10000;
    std::int64_t scalato = 0;  // the amount × 10000

    // The scaled integer loaded into extended precision, where every 64-bit integer is exact.
    long double esteso() const { return static_cast<long double>(scalato); }

    friend bool operator==(TImporto, TImporto) = default;
};

// Reads an amount typed by the user: blanks, sign, digits, the locale's decimal separator, an
// optional exponent. The value is rounded once to four decimals, ties to even (with a comma as
// separator 1000,00005 -> 1000 and 1000,00015 -> 1000,0002).
// Throws Errore("'<testo>' is not a valid floating point value").
TImporto parseImporto(std::string_view testo, const Impostazioni& impostazioni);

// Fixed notation, at most four decimals, no trailing zeros, no grouping: 12,5 / 0,05 / 100.
std::string importoATesto(TImporto importo, const Impostazioni& impostazioni);

}  // namespace morvela

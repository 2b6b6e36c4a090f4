// The amounts of an export: "1.234,56", "1,234.56", "1234.56", "-1.234,56", "1.234,56-",
// "(1.234,56)", "€ 1.234,56", "+1.234,56 EUR", read exactly into the core's amount.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "calcolo/importo.h"

namespace morvela {

// Which mark separates the decimals; the other one may group the thousands.
enum class FormaNumero { VirgolaDecimale, PuntoDecimale };

// The form the texts fit: a text with both marks has its decimals after the last one; one mark
// not followed by exactly three digits, or repeated, tells too. Otherwise seAmbigua.
FormaNumero rilevaFormaNumero(const std::vector<std::string_view>& testi, FormaNumero seAmbigua);

// The amount, rounded to four decimals as the core rounds a typed one; nothing for a text that
// is not an amount in this form (thousands grouped by three or not at all, one sign, a currency
// symbol or code before or after).
std::optional<TImporto> leggiNumero(std::string_view testo, FormaNumero forma);

// Whether the text is an amount in either form.
bool sembraNumero(std::string_view testo);

// "1.234,56" or "1,234.56".
std::string_view nomeFormaNumero(FormaNumero forma);

}  // namespace morvela

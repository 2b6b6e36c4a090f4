// The valuations at 31 December that the statement year by year types, among the others a
// document may hold.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "documento/documento.h"

namespace morvela {

// The year of a valuation dated 31 December, or none.
std::optional<int> annoDiFine(const Valutazione& valutazione);

// 31 December of the year in the fixed form ("2025-12-31").
std::string dataFissaFineAnno(int anno);

// The document with its valuations at 31 December replaced by `fineAnno` (fixed forms): one of
// a date already there takes its place and keeps its description, a new one goes before the
// first valuation dated after it, or else before the final value.
Documento conFineAnno(const Documento& documento, std::vector<Valutazione> fineAnno);

}  // namespace morvela

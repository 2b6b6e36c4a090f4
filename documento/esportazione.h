// A bank's or a broker's export read whole, as the importer needs it: its separator, header and
// columns are found from all of it. The window's import and morvela-calcola --importa share it.
#pragma once

#include <cstddef>
#include <string>

namespace morvela {

// A larger file is refused rather than exhaust memory: exports run to a few megabytes.
inline constexpr std::size_t byteMassimiEsportazione = 64 << 20;

// The file's bytes (standard input for "-"), up to byteMassimiEsportazione. Throws ErroreSorgente
// when it cannot be read or is larger.
std::string leggiEsportazione(const std::string& nome);

}  // namespace morvela

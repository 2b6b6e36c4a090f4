// Imported movements written as the lines of a Morvela document, "data;importo", in the given
// locale's date and number form: what the window puts in its lists and morvela-calcola prints.
#pragma once

#include <string>
#include <vector>

#include "calcolo/impostazioni.h"
#include "documento/importazione/importazione.h"

namespace morvela {

// One line per movement, each ended by "\n".
std::string righeDocumento(const std::vector<MovimentoImportato>& movimenti, const Impostazioni& impostazioni);

}  // namespace morvela

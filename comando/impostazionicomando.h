// The locale settings of a run: those of the environment, read as the window reads the system's,
// or those of a locale named on the command line.
#pragma once

#include <optional>
#include <string>

#include "calcolo/impostazioni.h"

namespace morvela::comando {

// Without a name, the environment's (LC_ALL, then LC_NUMERIC for numbers and LC_TIME for dates,
// then LANG; never LC_MESSAGES). A name is read by Qt's own locale data, so "it_IT" needs no
// system locale; a name Qt does not know throws ErroreUso ("C" and "POSIX" are the defaults).
Impostazioni impostazioniComando(const std::optional<std::string>& nome);

}  // namespace morvela::comando

// morvela-calcola --importa: one bank or broker export read whole into its movements, with what
// the user must be told about it.
#pragma once

#include <string>
#include <vector>

#include "calcolo/impostazioni.h"
#include "documento/importazione/importazione.h"

namespace morvela::comando {

struct FileImportato {
    std::vector<MovimentoImportato> movimenti;
    std::vector<std::string> avvisi;  // skipped and refused lines, each "nome:riga: ..."
    bool righeScartate = false;
};

// The file (standard input for "-"), as leggiEsportazione reads it. Throws ErroreSorgente when it
// cannot be read or holds no table of dates and amounts.
FileImportato importaFile(const std::string& nome, const OpzioniImportazione& opzioni);

// A movement as a document's line, "data;importo\n", in the locale's form.
std::string rigaDocumento(const MovimentoImportato& movimento, const Impostazioni& impostazioni);

}  // namespace morvela::comando

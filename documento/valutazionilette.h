// A document's valuations as the statement year by year reads them: in the locale's forms, as
// the fields are, each with the line of the file it came from.
#pragma once

#include <cstddef>
#include <vector>

#include "calcolo/annoperanno.h"
#include "calcolo/impostazioni.h"
#include "documento/documento.h"

namespace morvela {

// righe holds the line of each valuation, in the document's order (LettoreFile::righeValutazioni).
std::vector<ValutazioneLetta> valutazioniLette(const Documento& documento,
                                               const std::vector<std::size_t>& righe,
                                               const Impostazioni& impostazioni);

}  // namespace morvela

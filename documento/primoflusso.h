// Whether a file's first flow reads as a deposit: an export's header ("Data;Importo") reads as two
// texts too, and must not pass for a document with "Data" as the date of its initial deposit.
#pragma once

#include <optional>
#include <string>

#include "documento/sorgente.h"

namespace morvela {

// Why the first flow of what was read cannot be a date field's text, with its line: a date field
// holds digits, blanks and its separators, so a letter there means the line is not a flow.
// Nothing when it can be one (a date left unfinished included).
std::optional<ErroreSorgente> primoFlussoNonLeggibile(const std::string& nome, const Sorgente& sorgente);

}  // namespace morvela

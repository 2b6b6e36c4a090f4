// The writer of a document, the reader's file from the window's fields: the first line the
// initial deposit, the last the final value, between them line i of the date list with line i of
// the amount list, "data;importo" each, so that reading it gives back the same texts. The
// shorter list is written empty where the other goes on ("data;" or ";importo"), which the
// window's lists hold the same way, as a line past a list's end reads empty.
#pragma once

#include <stdexcept>
#include <string>

#include "calcolo/campi.h"

namespace morvela {

// A text the document cannot carry, named by its field and list line, in Italian.
class ErroreScrittura : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The document's UTF-8 text, "\n" after every line. A date field holding `dataVuota`, the
// window's empty date field, is written empty, as the reader reads an empty date back. Throws
// ErroreScrittura at the first text the reader would not give back as it is, so a lossy
// document is never made.
std::string testoDocumento(const Campi& campi, const std::string& dataVuota = morvela::dataVuota);

}  // namespace morvela

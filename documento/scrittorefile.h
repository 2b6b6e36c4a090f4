// The writer of a document, the reader's file from the window's fields: the line
// "#morvela;documento;2", then "iniziale;data;importo", a "movimento;data;importo" for line i of
// the date list with line i of the amount list, and "finale;data;importo", each with its
// description after one more ";" when it has one; comments, blank lines and valuations stand where
// the Documento places them. A date or amount the locale reads is written in its fixed form
// (formacanonica.h), any other text after an apostrophe, as it is. The shorter list is written
// empty where the other goes on, which the window's lists hold the same way, as a line past a
// list's end reads empty.
#pragma once

#include <stdexcept>
#include <string>

#include "calcolo/campi.h"
#include "calcolo/datagiorno.h"
#include "calcolo/impostazioni.h"
#include "documento/documento.h"

namespace morvela {

// A text the document cannot carry, named by its field and list line, in Italian.
class ErroreScrittura : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The document's UTF-8 text, "\n" after every line, for fields in the forms of `impostazioni`
// (two-digit years of the movements in the century of `annoCorrente`). A date field holding the
// window's empty date field is written empty, as the reader reads an empty date back. Throws
// ErroreScrittura at the first text the reader would not give back as it is, so a lossy document
// is never made.
std::string testoDocumento(const Campi& campi,
                           const Impostazioni& impostazioni = {},
                           const Documento& documento = {},
                           int annoCorrente = annoDellOrologio());

}  // namespace morvela

// Reading one input of the program, a file or standard input, into the window's fields.
#pragma once

#include <stdexcept>
#include <string>

#include "calcolo/campi.h"

namespace morvela::comando {

// An input that could not be read, or a line the reader refused: the message names the input
// ("conti.txt: ...") and the line when there is one ("conti.txt:3: ...").
class ErroreSorgente : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the file (standard input for "-") in pieces through a LettoreFile. Throws ErroreSorgente.
Campi leggiSorgente(const std::string& nome);

}  // namespace morvela::comando

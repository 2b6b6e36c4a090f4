// Why the system refused to open or read a document, in the program's language.
#pragma once

#include <string>

namespace morvela {

// The reason for an errno value: in Italian for those a user meets ("il file non esiste", "nome
// troppo lungo"), else the system's own text after "impossibile leggere il file", so no reason
// is lost.
std::string motivoDiLettura(int errore);

}  // namespace morvela

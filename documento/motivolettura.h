// Why the system refused a file, in the program's language: the one table of reasons that every
// open and save of the window, the breakdown and morvela-calcola says.
#pragma once

#include <string>

namespace morvela {

// The reason for an errno value met opening or reading a file: "il file non esiste", "nome troppo
// lungo"..., else the system's own text after "impossibile leggere il file", so no reason is lost.
std::string motivoDiLettura(int errore);

// The same for a file being written, where a missing name means a missing folder and a full disk
// is met: "la cartella non esiste", "il disco è pieno"..., else the system's own text after
// "impossibile scrivere il file".
std::string motivoDiScrittura(int errore);

}  // namespace morvela

// morvela-calcola as a whole: options, then each input through the reader, the calculation and
// the chosen format, with the exit status 0 (every file calculated), 1 (some did not) or 2 (a
// command line that cannot be run).
#pragma once

#include <string>
#include <vector>

namespace morvela::comando {

// The arguments after the program's name.
int eseguiComando(const std::vector<std::string>& argomenti);

}  // namespace morvela::comando

// Why the system refused a file, in Italian: the error box of a failed save reads in one language.
#pragma once

#include <string>

// The reason for a system error code (errno), or empty for a code without an Italian text.
std::string motivoDiSistema(int codice);

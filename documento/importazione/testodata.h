// An imported movement's date in the given locale's date form: what the window puts in its list
// of dates and morvela-calcola prints before the amount.
#pragma once

#include <string>

#include "calcolo/impostazioni.h"
#include "documento/importazione/formadata.h"

namespace morvela {

std::string testoData(DataCivile data, const Impostazioni& impostazioni);

}  // namespace morvela

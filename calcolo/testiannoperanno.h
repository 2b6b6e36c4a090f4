// The statement year by year as texts: the sums and figures of its stretches in the locale's form,
// for the window and the command-line program alike.
#pragma once

#include <optional>
#include <string>

#include "calcolo/annoperanno.h"
#include "calcolo/impostazioni.h"

namespace morvela {

// A sum of amounts scaled by 10000, exact while it fits an amount.
std::string testoSomma(long double scalati, const Impostazioni& impostazioni);
// A figure in percent with the digits the labels show, or none.
std::optional<std::string> testoCifra(const Cifra& cifra, const Impostazioni& impostazioni);
// The figure, or the reason it cannot be given.
std::string testoCifraOMotivo(const Cifra& cifra, const Impostazioni& impostazioni);

}  // namespace morvela

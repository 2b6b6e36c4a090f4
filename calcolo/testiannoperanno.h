// The statement year by year as texts: the sums and figures of its stretches in the locale's form,
// for the window and the command-line program alike.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calcolo/annoperanno.h"
#include "calcolo/impostazioni.h"

namespace morvela {

// A sum of amounts scaled by 10000, exact while it fits an amount.
std::string testoSomma(long double scalati, const Impostazioni& impostazioni);
// A figure in percent with the digits the labels show, or none.
std::optional<std::string> testoCifra(const Cifra& cifra, const Impostazioni& impostazioni);
// The figure, or the reason it cannot be given.
std::string testoCifraOMotivo(const Cifra& cifra, const Impostazioni& impostazioni);

// A stretch as the command line writes it, a text per column of colonneAnni; a figure that cannot
// be given reads as `seManca`.
extern const std::vector<std::string> colonneAnni;
std::vector<std::string> celleIntervallo(const Intervallo& intervallo,
                                         const Impostazioni& impostazioni,
                                         const std::string& seManca);

}  // namespace morvela

/*
 * Turns the figures of a year-by-year stretch into texts in the locale's form. Each stretch
 * becomes one row of ten cells that lines up by position with the column titles kept beside it.
 * Sums go out as amounts while they fit and as rounded reals beyond, and a percentage without a
 * value gives way to the caller's placeholder or to its own reason.
 */
#include "calcolo/testiannoperanno.h"

#include <cmath>
#include <cstdint>

#include "calcolo/datagiorno.h"
#include "calcolo/importo.h"
#include "calcolo/testidettaglio.h"
#include "calcolo/valore.h"

namespace morvela {

std::string testoSomma(long double scalati, const Impostazioni& impostazioni)
{
    // The bound lies just under the 64-bit limit of about 9.22e18, so the cast cannot overflow; it
    // drops any fraction of a scaled unit. At a scale of 10000, 12345 reads as 1.2345.
    if (std::fabs(scalati) < 9e18L) return importoATesto(TImporto{static_cast<std::int64_t>(scalati)}, impostazioni);
    return realeATesto(static_cast<double>(scalati / TImporto::scala), 15, impostazioni);
}

std::optional<std::string> testoCifra(const Cifra& cifra, const Impostazioni& impostazioni)
{
    if (!cifra.valore) return std::nullopt;
    return realeATesto(*cifra.valore, 15, impostazioni);
}

std::string testoCifraOMotivo(const Cifra& cifra, const Impostazioni& impostazioni)
{
    return testoCifra(cifra, impostazioni).value_or(cifra.motivo);
}

const std::vector<std::string> colonneAnni{"Dal",
                                           "Al",
                                           "Valore iniziale",
                                           "Versamenti",
                                           "Prelievi",
                                           "Valore finale",
                                           "Guadagno",
                                           "Rendimento",
                                           "Composto",
                                           "Tasso di rendimento"};

// The cells must keep the order of colonneAnni. seManca stands in only for the two percentages:
// the rate's text words its own missing cases.
std::vector<std::string> celleIntervallo(const Intervallo& intervallo,
                                         const Impostazioni& impostazioni,
                                         const std::string& seManca)
{
    const Intervallo& i = intervallo;
    return {dataATesto(i.dal, impostazioni),
            dataATesto(i.al, impostazioni),
            importoATesto(i.valoreIniziale, impostazioni),
            testoSomma(i.versamentiScalati, impostazioni),
            testoSomma(i.prelieviScalati, impostazioni),
            importoATesto(i.valoreFinale, impostazioni),
            testoSomma(i.guadagnoScalato, impostazioni),
            testoCifra(i.rendimento, impostazioni).value_or(seManca),
            testoCifra(i.composto, impostazioni).value_or(seManca),
            testoTassoRendimento(i.tassoRendimento, impostazioni)};
}

}  // namespace morvela

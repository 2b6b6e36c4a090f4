#include "calcolo/testiannoperanno.h"

#include <cmath>
#include <cstdint>

#include "calcolo/importo.h"
#include "calcolo/valore.h"

namespace morvela {

std::string testoSomma(long double scalati, const Impostazioni& impostazioni)
{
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

}  // namespace morvela

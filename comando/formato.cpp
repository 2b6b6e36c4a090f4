// The choice of the output format.
#include "comando/formato.h"

#include <cmath>
#include <cstdint>

#include "calcolo/valore.h"

#include "comando/formatocsv.h"
#include "comando/formatojson.h"
#include "comando/formatotesto.h"

namespace morvela::comando {

std::string testoSomma(long double scalati, const Impostazioni& impostazioni)
{
    if (std::fabs(scalati) < 9e18L) return importoATesto(TImporto{static_cast<std::int64_t>(scalati)}, impostazioni);
    return realeATesto(static_cast<double>(scalati / TImporto::scala), 15, impostazioni);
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

std::optional<std::string> testoCifra(const Cifra& cifra, const Impostazioni& impostazioni)
{
    if (!cifra.valore) return std::nullopt;
    return realeATesto(*cifra.valore, 15, impostazioni);
}

std::unique_ptr<Formato> creaFormato(const Opzioni& opzioni, const Impostazioni& impostazioni, std::FILE* uscita)
{
    switch (opzioni.formato) {
        case TipoFormato::Csv:
            return std::make_unique<FormatoCsv>(uscita, opzioni.dettaglio, opzioni.anni, impostazioni);
        case TipoFormato::Json: return std::make_unique<FormatoJson>(uscita, opzioni.dettaglio, impostazioni);
        case TipoFormato::Testo: break;
    }
    return std::make_unique<FormatoTesto>(uscita, opzioni.dettaglio, opzioni.file.size() > 1, impostazioni);
}

}  // namespace morvela::comando

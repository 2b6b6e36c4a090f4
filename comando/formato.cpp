// The choice of the output format.
#include "comando/formato.h"

#include "comando/formatocsv.h"
#include "comando/formatojson.h"
#include "comando/formatotesto.h"

namespace morvela::comando {

std::unique_ptr<Formato> creaFormato(const Opzioni& opzioni, const Impostazioni& impostazioni, std::FILE* uscita)
{
    switch (opzioni.formato) {
        case TipoFormato::Csv:
            // Constructing this format already writes its header row to `uscita`, unless the
            // breakdown is asked for without the yearly statement.
            return std::make_unique<FormatoCsv>(uscita, opzioni.dettaglio, opzioni.anni, impostazioni);
        case TipoFormato::Json: return std::make_unique<FormatoJson>(uscita, opzioni.dettaglio, impostazioni);
        // Plain text leaves the switch for the return below, which also serves as the fallback for
        // any other value.
        case TipoFormato::Testo: break;
    }
    return std::make_unique<FormatoTesto>(uscita, opzioni.dettaglio, opzioni.file.size() > 1, impostazioni);
}

}  // namespace morvela::comando

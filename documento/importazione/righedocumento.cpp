// The lines go through the core's own conversions, so an imported date and amount read back
// exactly as typed ones would.
#include "documento/importazione/righedocumento.h"

#include <chrono>

#include "calcolo/datagiorno.h"

namespace morvela {

namespace {

TDataGiorno giornoDi(DataCivile data)
{
    namespace cr = std::chrono;
    const cr::sys_days giorno{cr::year{data.anno} / cr::month(static_cast<unsigned>(data.mese)) /
                              cr::day(static_cast<unsigned>(data.giorno))};
    const cr::sys_days zero{cr::year{1899} / cr::December / cr::day{30}};
    return TDataGiorno{static_cast<double>((giorno - zero).count())};
}

}  // namespace

std::string righeDocumento(const std::vector<MovimentoImportato>& movimenti, const Impostazioni& impostazioni)
{
    std::string testo;
    for (const MovimentoImportato& movimento : movimenti) {
        testo += dataATesto(giornoDi(movimento.data), impostazioni);
        testo += ';';
        testo += importoATesto(movimento.importo, impostazioni);
        testo += '\n';
    }
    return testo;
}

}  // namespace morvela

// The date goes through the core's own conversion, so an imported date reads back exactly as a
// typed one would.
#include "documento/importazione/testodata.h"

#include <chrono>

#include "calcolo/datagiorno.h"

namespace morvela {

namespace {

TDataGiorno giornoDi(DataCivile data)
{
    namespace cr = std::chrono;
    const cr::sys_days giorno{cr::year{data.anno} / cr::month(static_cast<unsigned>(data.mese)) /
                              cr::day(static_cast<unsigned>(data.giorno))};
    return TDataGiorno{static_cast<double>((giorno - giornoZero).count())};
}

}  // namespace

std::string testoData(DataCivile data, const Impostazioni& impostazioni)
{
    return dataATesto(giornoDi(data), impostazioni);
}

}  // namespace morvela

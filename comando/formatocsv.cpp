// The cells are joined by the calculation's own sheet writer, the one the breakdown exports with.
#include "comando/formatocsv.h"

#include "calcolo/testidettaglio.h"

namespace morvela::comando {

namespace {

constexpr char separatore = ';';

}  // namespace

FormatoCsv::FormatoCsv(std::FILE* uscita, bool dettaglio, const Impostazioni& impostazioni)
    : Formato(uscita), dettaglio_(dettaglio), impostazioni_(impostazioni)
{
    if (!dettaglio_) scrivi(foglioComeTesto({{"File", "Periodo", "Semplice", "Composto"}}, separatore));
}

void FormatoCsv::file(const EsitoFile& esito)
{
    if (!esito.dettaglio) {
        scrivi(foglioComeTesto({{esito.nome, esito.periodo, esito.semplice, esito.composto}}, separatore));
        return;
    }
    if (!primo_) scrivi("\n");
    primo_ = false;
    scrivi(foglioComeTesto({{"File", esito.nome}, {}}, separatore));
    scrivi(foglioComeTesto(foglioDettaglio(testiDettaglio(*esito.dettaglio, impostazioni_)), separatore));
}

}  // namespace morvela::comando

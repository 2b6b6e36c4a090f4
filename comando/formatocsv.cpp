// The cells are joined by the sheet writer the breakdown exports with, a row at a time: a
// breakdown of a million stretches is never one text.
#include "comando/formatocsv.h"

#include <utility>

#include "calcolo/testidettaglio.h"
#include "documento/importazione/scrittoretabella.h"

namespace morvela::comando {

namespace {

constexpr char separatore = ';';

// Thrown by a row of a sheet that finds the output failed: the rest is not worth writing out.
struct Interrotto {};

}  // namespace

FormatoCsv::FormatoCsv(std::FILE* uscita, bool dettaglio, const Impostazioni& impostazioni)
    : Formato(uscita), dettaglio_(dettaglio), impostazioni_(impostazioni)
{
    if (!dettaglio_) riga({"File", "Periodo", "Semplice", "Composto", "Riga", "Errore"});
}

void FormatoCsv::riga(const std::vector<std::string>& celle)
{
    if (!scritturaFallita()) scrivi(rigaComeTesto(celle, separatore));
}

void FormatoCsv::apriFoglio(const std::string& nome)
{
    if (!primo_) riga({});
    primo_ = false;
    riga({"File", nome});
}

void FormatoCsv::file(EsitoFile&& esito)
{
    const Dettaglio& d = esito.dettaglio;
    if (!dettaglio_) {
        riga({esito.nome, d.periodo, d.semplice, d.composto, "", ""});
        return;
    }
    apriFoglio(esito.nome);
    riga({});
    const TestiDettaglio testi = testiDettaglio(std::move(esito.dettaglio), impostazioni_);
    try {
        righeFoglioDettaglio(testi, [this](const std::vector<std::string>& celle) {
            if (scritturaFallita()) throw Interrotto{};
            riga(celle);
        });
    } catch (const Interrotto&) {
        // The program reports the failed write once every file is done.
    }
}

void FormatoCsv::errore(const ErroreFile& errore)
{
    const std::string numero = errore.riga ? std::to_string(*errore.riga) : "";
    if (!dettaglio_) {
        riga({errore.nome, "", "", "", numero, errore.messaggio});
        return;
    }
    apriFoglio(errore.nome);
    if (errore.riga) riga({"Riga", numero});
    riga({"Errore", errore.messaggio});
}

}  // namespace morvela::comando

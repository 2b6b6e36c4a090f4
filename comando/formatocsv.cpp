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

// With --anni: a row per stretch, then one for the whole period with the time-weighted return
// and its annual form in the columns of the return and the compound rate.
std::vector<std::string> intestazioneAnni()
{
    std::vector<std::string> intestazione{"File", "Tratto"};
    intestazione.insert(intestazione.end(), colonneAnni.begin(), colonneAnni.end());
    intestazione.insert(intestazione.end(), {"Riga", "Motivo"});
    return intestazione;
}

}  // namespace

FormatoCsv::FormatoCsv(std::FILE* uscita, bool dettaglio, bool anni, const Impostazioni& impostazioni)
    : Formato(uscita), dettaglio_(dettaglio), anni_(anni), impostazioni_(impostazioni)
{
    if (anni_)
        riga(intestazioneAnni());
    else if (!dettaglio_)
        riga({"File", "Periodo", "Semplice", "Composto", "Riga", "Errore"});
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

void FormatoCsv::anni(const std::string& nome, const AnnoPerAnno& anni)
{
    const auto cifra = [this](const Cifra& c) { return testoCifra(c, impostazioni_).value_or(""); };
    for (std::size_t k = 0; k < anni.intervalli.size(); ++k) {
        const Intervallo& i = anni.intervalli[k];
        std::vector<std::string> celle{nome, std::to_string(k + 1)};
        const std::vector<std::string> cifre = celleIntervallo(i, impostazioni_, "");
        celle.insert(celle.end(), cifre.begin(), cifre.end());
        celle.insert(celle.end(), {"", i.rendimento.motivo});
        riga(celle);
    }
    riga({nome,
          "totale",
          dataATesto(anni.intervalli.front().dal, impostazioni_),
          dataATesto(anni.intervalli.back().al, impostazioni_),
          "",
          "",
          "",
          "",
          "",
          cifra(anni.ponderatoTempo),
          cifra(anni.ponderatoTempoAnnuo),
          "",
          "",
          anni.ponderatoTempo.valore ? anni.ponderatoTempoAnnuo.motivo : anni.ponderatoTempo.motivo});
}

void FormatoCsv::errore(const ErroreFile& errore)
{
    const std::string numero = errore.riga ? std::to_string(*errore.riga) : "";
    if (anni_) {
        riga({errore.nome, "", "", "", "", "", "", "", "", "", "", "", numero, errore.messaggio});
        return;
    }
    if (!dettaglio_) {
        riga({errore.nome, "", "", "", numero, errore.messaggio});
        return;
    }
    apriFoglio(errore.nome);
    if (errore.riga) riga({"Riga", numero});
    riga({"Errore", errore.messaggio});
}

}  // namespace morvela::comando

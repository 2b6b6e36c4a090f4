// Rows are laid out from the dates alone, so that a value refused leaves the table as it was and
// only the figures go.
#include "calcolo/prospettoanni.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "calcolo/annoperanno.h"
#include "calcolo/calcolo.h"
#include "calcolo/errore.h"
#include "calcolo/testiannoperanno.h"
#include "calcolo/testidettaglio.h"

namespace morvela {

namespace {

int annoDi(TDataGiorno data)
{
    const std::chrono::sys_days giorno = giornoZero + std::chrono::days(static_cast<int>(std::floor(data.giorni)));
    return static_cast<int>(std::chrono::year_month_day(giorno).year());
}

bool vuoto(const std::string& testo)
{
    return testo.find_first_not_of(" \t") == std::string::npos;
}

std::vector<std::string> cifreDi(const Intervallo& i, const Impostazioni& impostazioni)
{
    return {dataATesto(i.dal, impostazioni),
            dataATesto(i.al, impostazioni),
            importoATesto(i.valoreIniziale, impostazioni),
            testoSomma(i.versamentiScalati, impostazioni),
            testoSomma(i.prelieviScalati, impostazioni),
            testoSomma(i.guadagnoScalato, impostazioni),
            testoCifraOMotivo(i.rendimento, impostazioni),
            testoCifraOMotivo(i.composto, impostazioni),
            testoTassoRendimento(i.tassoRendimento, impostazioni)};
}

// The rows of the years from the first to the last, each preceded by the other valuations of its
// year; one whose date does not read stands before the last row, where the core names it.
std::vector<RigaProspetto> righeDi(int primo,
                                   int ultimo,
                                   const std::vector<ValutazioneAltra>& altre,
                                   const Impostazioni& impostazioni,
                                   int annoCorrente)
{
    ultimo = std::max(primo, ultimo);
    std::vector<std::vector<std::size_t>> altreDellAnno(static_cast<std::size_t>(ultimo - primo + 1));
    for (std::size_t k = 0; k < altre.size(); ++k) {
        int anno = ultimo;
        try {
            anno = std::clamp(annoDi(parseData(altre[k].data, impostazioni, annoCorrente)), primo, ultimo);
        } catch (const Errore&) {
        }
        altreDellAnno[static_cast<std::size_t>(anno - primo)].push_back(k);
    }
    std::vector<RigaProspetto> righe;
    for (int anno = primo; anno <= ultimo; ++anno) {
        for (std::size_t k : altreDellAnno[static_cast<std::size_t>(anno - primo)]) {
            RigaProspetto riga;
            riga.anno = anno;
            riga.altra = k;
            riga.valore = altre[k].valore;
            righe.push_back(std::move(riga));
        }
        RigaProspetto riga;
        riga.anno = anno;
        riga.ultima = anno == ultimo;
        righe.push_back(std::move(riga));
    }
    return righe;
}

}  // namespace

std::string dataFineAnno(int anno, const Impostazioni& impostazioni)
{
    const std::chrono::sys_days giorno{std::chrono::year{anno} / 12 / 31};
    return dataATesto(TDataGiorno{static_cast<double>((giorno - giornoZero).count())}, impostazioni);
}

Prospetto prospettoAnni(const Campi& campi,
                        const std::map<int, std::string>& fineAnno,
                        const std::vector<ValutazioneAltra>& altre,
                        const Impostazioni& impostazioni,
                        int annoCorrente)
{
    Prospetto prospetto;
    try {
        const Principali principali = leggiPrincipali(campi, impostazioni, annoCorrente);
        prospetto.righe =
            righeDi(annoDi(principali.datainiziale), annoDi(principali.datafinale), altre, impostazioni, annoCorrente);
    } catch (const Errore& errore) {
        prospetto.errore = testoErrore(errore.messaggio());
        return prospetto;
    }

    // The valuations in the rows' order, each named by its row.
    std::vector<ValutazioneLetta> valutazioni;
    for (std::size_t r = 0; r < prospetto.righe.size(); ++r) {
        RigaProspetto& riga = prospetto.righe[r];
        if (riga.altra) {
            valutazioni.push_back({altre[*riga.altra].data, riga.valore, r + 1});
        } else if (riga.ultima) {
            riga.valore = campi.Efinale;
        } else {
            const auto digitato = fineAnno.find(riga.anno);
            if (digitato != fineAnno.end()) riga.valore = digitato->second;
            riga.unita = vuoto(riga.valore);
            if (!riga.unita) valutazioni.push_back({dataFineAnno(riga.anno, impostazioni), riga.valore, r + 1});
        }
    }

    try {
        const AnnoPerAnno anni = annoPerAnno(campi, valutazioni, impostazioni, annoCorrente);
        const AnnoPerAnno intero = annoPerAnno(campi, {}, impostazioni, annoCorrente);
        auto intervallo = anni.intervalli.begin();
        for (RigaProspetto& riga : prospetto.righe)
            if (!riga.unita) riga.cifre = cifreDi(*intervallo++, impostazioni);
        prospetto.totale = cifreDi(intero.intervalli.front(), impostazioni);
        prospetto.totale.at(6) = testoCifraOMotivo(anni.ponderatoTempo, impostazioni);
        prospetto.totale.at(7) = testoCifraOMotivo(anni.ponderatoTempoAnnuo, impostazioni);
    } catch (const Errore& errore) {
        prospetto.errore = testoErrore(errore.messaggio());
    }
    return prospetto;
}

}  // namespace morvela

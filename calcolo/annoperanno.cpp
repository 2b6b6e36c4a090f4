// The statement year by year. Each stretch is handed to calcola with its start, its movements and
// its end, so its figures are those the window shows for the same values; only the sums of the
// movements, the flows of its money-weighted rate and the linking of the returns are worked out
// here. The lists are read once, in Calcola's order, and each stretch's movements are handed over
// as read.
#include "calcolo/annoperanno.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

#include "calcolo/anno.h"
#include "calcolo/calcolo.h"
#include "calcolo/errore.h"

namespace morvela {

namespace {

using Campo = CampoErrato::Campo;

// The movements Calcola reads, in its order: the first date, then each amount and the next date.
std::vector<MovimentoLetto> leggiMovimenti(const Campi& campi, const Impostazioni& impostazioni, int annoCorrente)
{
    std::vector<MovimentoLetto> movimenti;
    movimenti.reserve(campi.Mmovimento.size());
    for (std::size_t i = 0; !riga(campi.Mmovimento, i).empty(); ++i) {
        MovimentoLetto m;
        m.data = leggiData(riga(campi.Mdata, i), impostazioni, annoCorrente, CampoErrato{Campo::Mdata, i});
        m.importo = leggiImporto(campi.Mmovimento[i], impostazioni, CampoErrato{Campo::Mmovimento, i});
        movimenti.push_back(m);
    }
    return movimenti;
}

struct Tappa {
    TDataGiorno data;
    TImporto valore;
};

[[noreturn]] void rifiuta(const ValutazioneLetta& v, const std::string& motivo)
{
    throw ErroreValutazione(v.riga, motivo);
}

// Each valuation strictly inside the period, after the one before, and of a value not below zero.
std::vector<Tappa> leggiValutazioni(const std::vector<ValutazioneLetta>& lette,
                                    const Principali& principali,
                                    const Impostazioni& impostazioni,
                                    int annoCorrente)
{
    std::vector<Tappa> valutazioni;
    for (const ValutazioneLetta& letta : lette) {
        Tappa v;
        try {
            v.data = parseData(letta.data, impostazioni, annoCorrente);
        } catch (const Errore&) {
            rifiuta(letta, "data non valida: «" + letta.data + "»");
        }
        if (v.data.giorni <= principali.datainiziale.giorni || v.data.giorni >= principali.datafinale.giorni)
            rifiuta(letta, "la data è fuori dal periodo");
        const auto uguale = [&](const Tappa& altra) { return altra.data == v.data; };
        if (std::any_of(valutazioni.begin(), valutazioni.end(), uguale)) rifiuta(letta, "la data è ripetuta");
        if (!valutazioni.empty() && v.data.giorni < valutazioni.back().data.giorni)
            rifiuta(letta, "la data precede quella della valutazione precedente");
        try {
            v.valore = parseImporto(letta.valore, impostazioni);
        } catch (const Errore&) {
            rifiuta(letta, "importo non valido: «" + letta.valore + "»");
        }
        if (v.valore.scalato < 0) rifiuta(letta, "il valore è negativo");
        valutazioni.push_back(v);
    }
    return valutazioni;
}

// Seen from the investor, as the breakdown's rate sees a calculation: the value at the start and
// every deposit go in (negative), withdrawals and the value at the end come out (positive).
TassoRendimento tassoDelloIntervallo(const Intervallo& intervallo, std::span<const MovimentoLetto> movimenti)
{
    std::vector<Flusso> flussi;
    flussi.reserve(movimenti.size() + 2);
    flussi.push_back({0, -intervallo.valoreIniziale.esteso()});
    for (const MovimentoLetto& m : movimenti)
        flussi.push_back({m.data.giorni - intervallo.dal.giorni, -m.importo.esteso()});
    flussi.push_back({intervallo.al.giorni - intervallo.dal.giorni, intervallo.valoreFinale.esteso()});
    return tassoDiRendimento(std::move(flussi));
}

// The capital × days the average capital divides by the stretch's days: each movement stays in
// from its date to the end, whatever the order of the dates.
long double capitaleGiorni(const Intervallo& intervallo, std::span<const MovimentoLetto> movimenti)
{
    long double numeri = intervallo.valoreIniziale.esteso() * (intervallo.al.giorni - intervallo.dal.giorni);
    for (const MovimentoLetto& m : movimenti) numeri += m.importo.esteso() * (intervallo.al.giorni - m.data.giorni);
    return numeri;
}

void senzaCifre(Intervallo& intervallo, const std::string& motivo)
{
    intervallo.rendimento = {std::nullopt, motivo};
    intervallo.composto = {std::nullopt, motivo};
}

// The return and the compound rate of one stretch, as calcola gives them.
void cifreDelloIntervallo(Intervallo& intervallo,
                          std::span<const MovimentoLetto> movimenti,
                          const Impostazioni& impostazioni)
{
    if (intervallo.al.giorni == intervallo.dal.giorni) return senzaCifre(intervallo, "il tratto dura zero giorni");
    if (capitaleGiorni(intervallo, movimenti) <= 0)
        return senzaCifre(intervallo, "il capitale medio del tratto non è positivo");
    try {
        const Principali principali{.versamentoiniziale = intervallo.valoreIniziale,
                                    .datainiziale = intervallo.dal,
                                    .montantefinale = intervallo.valoreFinale,
                                    .datafinale = intervallo.al};
        const Risultato r = calcola(principali, movimenti, impostazioni);
        // Rounded to four decimals the average capital may still reach zero.
        if (r.capitalemedio.scalato <= 0) return senzaCifre(intervallo, "il capitale medio del tratto non è positivo");
        intervallo.rendimento.valore = r.risultatoperiodo;
        intervallo.composto.valore = r.risultatocomposto;
    } catch (const Errore& errore) {
        senzaCifre(intervallo, "il calcolo del tratto non riesce: " + errore.messaggio());
    }
}

// The stretches' returns linked; absent as soon as one of them is.
void ponderatoTempo(AnnoPerAnno& anni, double giorni)
{
    double fattore = 1;
    for (const Intervallo& i : anni.intervalli) {
        if (!i.rendimento.valore) {
            const std::string motivo = "manca il rendimento di un tratto: " + i.rendimento.motivo;
            anni.ponderatoTempo = {std::nullopt, motivo};
            anni.ponderatoTempoAnnuo = {std::nullopt, motivo};
            return;
        }
        fattore *= 1 + *i.rendimento.valore / 100;
    }
    // Every factor is above zero: a stretch losing all its average capital has no compound rate,
    // so no return either.
    anni.ponderatoTempo.valore = (fattore - 1) * 100;
    anni.ponderatoTempoAnnuo.valore = (std::pow(fattore, giorniAnno / giorni) - 1) * 100;
}

}  // namespace

AnnoPerAnno annoPerAnno(const Campi& campi,
                        const std::vector<ValutazioneLetta>& lette,
                        const Impostazioni& impostazioni,
                        int annoCorrente)
{
    const Principali principali = leggiPrincipali(campi, impostazioni, annoCorrente);
    const std::vector<MovimentoLetto> movimenti = leggiMovimenti(campi, impostazioni, annoCorrente);
    const std::vector<Tappa> valutazioni = leggiValutazioni(lette, principali, impostazioni, annoCorrente);

    // Stretch k ends at valuation k, the last at the final date; a movement on a valuation's
    // date closes the stretch that ends there. The movements are gathered stretch by stretch,
    // each stretch's in the lists' order.
    const std::size_t quanti = valutazioni.size() + 1;
    std::vector<std::size_t> trattoDi(movimenti.size());
    std::vector<std::size_t> inizi(quanti + 1, 0);
    for (std::size_t i = 0; i < movimenti.size(); ++i) {
        const auto dopo = std::lower_bound(
            valutazioni.begin(), valutazioni.end(), movimenti[i].data.giorni, [](const Tappa& v, double giorni) {
                return v.data.giorni < giorni;
            });
        trattoDi[i] = static_cast<std::size_t>(dopo - valutazioni.begin());
        ++inizi[trattoDi[i] + 1];
    }
    for (std::size_t k = 0; k < quanti; ++k) inizi[k + 1] += inizi[k];
    std::vector<MovimentoLetto> raccolti(movimenti.size());
    std::vector<std::size_t> prossimo(inizi.begin(), inizi.end() - 1);
    for (std::size_t i = 0; i < movimenti.size(); ++i) raccolti[prossimo[trattoDi[i]]++] = movimenti[i];

    AnnoPerAnno anni;
    anni.intervalli.reserve(quanti);
    for (std::size_t k = 0; k < quanti; ++k) {
        const bool primo = k == 0;
        const bool ultimo = k + 1 == quanti;
        const std::span<const MovimentoLetto> propri(raccolti.data() + inizi[k], inizi[k + 1] - inizi[k]);
        Intervallo intervallo;
        intervallo.dal = primo ? principali.datainiziale : valutazioni[k - 1].data;
        intervallo.al = ultimo ? principali.datafinale : valutazioni[k].data;
        intervallo.valoreIniziale = primo ? principali.versamentoiniziale : valutazioni[k - 1].valore;
        intervallo.valoreFinale = ultimo ? principali.montantefinale : valutazioni[k].valore;
        intervallo.movimenti = propri.size();
        for (const MovimentoLetto& m : propri)
            (m.importo.scalato > 0 ? intervallo.versamentiScalati : intervallo.prelieviScalati) +=
                std::abs(m.importo.esteso());
        intervallo.guadagnoScalato = intervallo.valoreFinale.esteso() - intervallo.valoreIniziale.esteso() -
                                     intervallo.versamentiScalati + intervallo.prelieviScalati;
        cifreDelloIntervallo(intervallo, propri, impostazioni);
        intervallo.tassoRendimento = tassoDelloIntervallo(intervallo, propri);
        anni.intervalli.push_back(std::move(intervallo));
    }
    ponderatoTempo(anni, principali.datafinale.giorni - principali.datainiziale.giorni);
    return anni;
}

}  // namespace morvela

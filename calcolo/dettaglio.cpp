// The breakdown adds to what Calcola returned only the cross-checks: no figure of the three results
// is computed a second time.
#include "calcolo/dettaglio.h"

#include "calcolo/calcolo.h"

namespace morvela {

namespace {

// Seen from the investor: the initial deposit and every deposit go in (negative), withdrawals
// and the final value come out (positive).
std::vector<Flusso> flussiDi(const Dettaglio& d)
{
    std::vector<Flusso> flussi;
    flussi.reserve(d.tratti.size() + 1);
    flussi.push_back({0, -d.versamentoiniziale.esteso()});
    for (const Tratto& t : d.tratti)
        if (t.riga) flussi.push_back({t.inizio.giorni - d.datainiziale.giorni, -t.movimento.esteso()});
    flussi.push_back({d.giorni, d.montantefinale.esteso()});
    return flussi;
}

}  // namespace

Dettaglio dettaglioDi(Risultato risultato,
                      const Campi& campi,
                      const Impostazioni& impostazioni,
                      const NumeroRiga& numero)
{
    Dettaglio d;
    static_cast<Risultato&>(d) = std::move(risultato);
    for (const Tratto& t : d.tratti) d.movimenti += t.riga.has_value();
    // Both fit 64 bits, so their difference is exact in extended precision.
    d.guadagnoScalato = d.montantefinale.esteso() - d.capitaleversato.esteso();
    d.tassoRendimento = tassoDiRendimento(flussiDi(d));
    d.avvertenze = avvertenzeDi(campi, d, impostazioni, numero);
    return d;
}

Dettaglio calcolaDettaglio(Campi campi,
                           const Impostazioni& impostazioni,
                           std::function<int()> annoCorrente,
                           const NumeroRiga& numero)
{
    Risultato risultato = Calcolo(impostazioni, std::move(annoCorrente)).bcalcolaClick(campi, Tratti::Annota);
    return dettaglioDi(std::move(risultato), campi, impostazioni, numero);
}

}  // namespace morvela

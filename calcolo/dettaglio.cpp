// The breakdown adds to what Calcola returned only the cross-checks: no figure of the three results
// is computed a second time.
#include "calcolo/dettaglio.h"

#include "calcolo/calcolo.h"

namespace morvela {

namespace {

// Seen from the investor: the initial deposit and every deposit go in (negative), withdrawals
// and the final value come out (positive). A run asked for its flows alone gathered them so;
// any other's are read off its stretches.
std::vector<Flusso> flussiDi(Dettaglio& d)
{
    if (!d.flussi.empty()) return std::move(d.flussi);
    std::vector<Flusso> flussi;
    flussi.reserve(d.tratti.size() + 1);
    flussi.push_back({0, -d.versamentoiniziale.esteso()});
    for (const Tratto& t : d.tratti)
        if (t.riga) flussi.push_back({t.inizio.giorni - d.datainiziale.giorni, -t.movimento.esteso()});
    flussi.push_back({d.giorni, d.montantefinale.esteso()});
    return flussi;
}

}  // namespace

namespace {

// The breakdown before its warnings and its rate.
Dettaglio senzaVerifiche(Risultato risultato, const NumeroRiga& numero)
{
    Dettaglio d;
    static_cast<Risultato&>(d) = std::move(risultato);
    d.numeroRiga = numero;
    d.movimenti = d.fatti.letti();
    // Both fit 64 bits, so their difference is exact in extended precision.
    d.guadagnoScalato = d.montantefinale.esteso() - d.capitaleversato.esteso();
    return d;
}

}  // namespace

Dettaglio dettaglioDi(Risultato risultato,
                      const Campi& campi,
                      const Impostazioni& impostazioni,
                      const NumeroRiga& numero)
{
    Dettaglio d = senzaVerifiche(std::move(risultato), numero);
    d.avvertenze = avvertenzeDi(campi, d, impostazioni, numero);
    d.tassoRendimento = tassoDiRendimento(flussiDi(d));
    return d;
}

Dettaglio calcolaDettaglio(Campi campi,
                           const Impostazioni& impostazioni,
                           std::function<int()> annoCorrente,
                           const NumeroRiga& numero,
                           Tasso tasso,
                           Tratti tratti)
{
    // Without the stretches the rate still needs the flows, and they alone are gathered.
    const Tratti annotati = tasso == Tasso::Calcola && tratti == Tratti::Ignora ? Tratti::Flussi : tratti;
    Risultato risultato = Calcolo(impostazioni, std::move(annoCorrente)).bcalcolaClick(campi, annotati);
    Dettaglio d = senzaVerifiche(std::move(risultato), numero);
    d.avvertenze = avvertenzeDi(campi, d, impostazioni, numero);
    // A long file's lists go before the rate's flows are built beside the stretches.
    campi = Campi{};
    if (tasso == Tasso::Calcola) d.tassoRendimento = tassoDiRendimento(flussiDi(d));
    if (tratti == Tratti::Ignora) d.tratti = {};
    return d;
}

}  // namespace morvela

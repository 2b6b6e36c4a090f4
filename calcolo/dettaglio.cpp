// The breakdown runs Calcola with a list that collects the stretches, then reads the state Calcola
// left: no figure of the three results is computed a second time.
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

Dettaglio calcolaDettaglio(Campi campi, const Impostazioni& impostazioni, std::function<int()> annoCorrente)
{
    Dettaglio d;
    Calcolo calcolo(impostazioni, std::move(annoCorrente));
    calcolo.tratti = &d.tratti;
    calcolo.bcalcolaClick(campi);

    d.versamentoiniziale = calcolo.versamentoiniziale;
    d.datainiziale = calcolo.datainiziale;
    d.montantefinale = calcolo.montantefinale;
    d.datafinale = calcolo.datafinale;
    d.giorni = calcolo.giorni.aReale();
    for (const Tratto& t : d.tratti) d.movimenti += t.riga.has_value();

    d.capitaleversato = calcolo.capitaleversato;
    d.capitalemedio = calcolo.capitalemedio;
    d.basesemplice = calcolo.basesemplice;
    // Both fit 64 bits, so their difference is exact in extended precision.
    d.guadagnoScalato = d.montantefinale.esteso() - d.capitaleversato.esteso();

    d.risultatoperiodo = calcolo.risultatoperiodo.aReale();
    d.risultatosemplice = calcolo.risultatosemplice.aReale();
    d.risultatocomposto = calcolo.risultatocomposto.aReale();
    d.periodo = campi.Label5;
    d.semplice = campi.Label7;
    d.composto = campi.Label8;
    d.rendimentoCumulato = valoreATesto(calcolo.risultatoperiodo, impostazioni);

    d.tassoRendimento = tassoDiRendimento(flussiDi(d));
    d.avvertenze = avvertenzeDi(campi, d, impostazioni);
    return d;
}

}  // namespace morvela

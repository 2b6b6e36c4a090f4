// The Calcola and Inserisci commands and the formulas they run. Every intermediate result is a
// TValore, whose kind decides how the next operation rounds; amounts combined directly are taken
// as scaled integers in extended precision.
#include "calcolo/calcolo.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "calcolo/anno.h"
#include "calcolo/importo.h"
#include "calcolo/valore.h"
#include "calcolo/virgolamobile.h"
#include "math387/potenzareale.h"

namespace morvela {

namespace {

// The constants of the formulas: 100, 365, 1 and 1000 are integers, 36500 and 36.5 are
// single-precision numbers (both exact).
const TValore cento = std::int32_t{100};
const TValore trecentosessantacinque = std::int32_t{giorniAnno};
const TValore uno = std::int32_t{1};
const TValore mille = std::int32_t{1000};
constexpr float giorniAnnoPerCento = giorniAnno * 100.0f;
constexpr float giorniAnnoPerCentoMillesimi = giorniAnno / 10.0f;

using Campo = CampoErrato::Campo;

// The first check of an amount field: empty, or the text "0" byte for byte (so "0,0" passes).
void richiediImporto(const std::string& testo,
                     const char* seVuoto,
                     const char* seZero,
                     std::optional<CampoErrato> campo = std::nullopt)
{
    if (testo.empty()) throw Errore(seVuoto, campo);
    if (testo == "0") throw Errore(seZero, campo);
}

// An amount times a factor, taken on the scaled value and rounded back to an amount.
TImporto importoPer(Esteso importoScalato, float fattore)
{
    return TImporto{aIntero64(prodotto(importoScalato, fattore))};
}

// The movement lists as Calcola reads them: each text read as the walk reaches it, up to the
// first empty amount line, a refusal naming its line.
class MovimentiScritti {
public:
    MovimentiScritti(const Campi& campi, const Impostazioni& impostazioni, int annoCorrente)
        : campi_(campi), impostazioni_(impostazioni), annoCorrente_(annoCorrente)
    {
    }
    bool finiti(std::size_t i) const { return riga(campi_.Mmovimento, i).empty(); }
    std::size_t righe() const { return campi_.Mmovimento.size(); }
    TImporto importo(std::size_t i) const
    {
        return leggiImporto(campi_.Mmovimento[i], impostazioni_, CampoErrato{Campo::Mmovimento, i});
    }
    TDataGiorno data(std::size_t i) const
    {
        return leggiData(riga(campi_.Mdata, i), impostazioni_, annoCorrente_, CampoErrato{Campo::Mdata, i});
    }

private:
    const Campi& campi_;
    const Impostazioni& impostazioni_;
    int annoCorrente_;
};

// Movements a caller has read already.
class MovimentiDati {
public:
    explicit MovimentiDati(std::span<const MovimentoLetto> movimenti) : movimenti_(movimenti) {}
    bool finiti(std::size_t i) const { return i >= movimenti_.size(); }
    std::size_t righe() const { return movimenti_.size(); }
    TImporto importo(std::size_t i) const { return movimenti_[i].importo; }
    TDataGiorno data(std::size_t i) const { return movimenti_[i].data; }

private:
    std::span<const MovimentoLetto> movimenti_;
};

// One run of Calcola: what its steps hand each other, in the order it runs them. Whatever a step
// needs only for itself stays local to it.
struct Corsa {
    Corsa(const Principali& principali, Tratti annota);

    // The stretches are noted only when asked for; the results never depend on them.
    Tratti annotaTratti;
    std::vector<Tratto> tratti;
    std::vector<Flusso> flussi;
    FattiMovimenti fatti;

    TImporto versamentoiniziale;
    TImporto montantefinale;
    TDataGiorno datainiziale;
    TDataGiorno datafinale;
    TValore giorni;

    TImporto capitaleversato;
    TImporto capitalemedio;
    TImporto basesemplice;

    TValore risultatoperiodo;
    TValore risultatosemplice;
    TValore risultatocomposto;

    template <typename Movimenti>
    void movimenti(const Movimenti& lista);
    void interesseperiodosemplice();
    template <typename Movimenti>
    void interessesemplice(const Movimenti& lista);
    void interessesemplicesemplice();
    void interessesemplicemovimenti();
    void interessecompostosemplice();

    // Money in is negative, as the investor sees it.
    void annotaFlusso(TDataGiorno data, TImporto versato)
    {
        if (annotaTratti == Tratti::Flussi) flussi.push_back({data.giorni - datainiziale.giorni, -versato.esteso()});
    }
    void annotaTratto(std::optional<std::size_t> riga,
                      TImporto movimento,
                      TDataGiorno inizio,
                      TDataGiorno fine,
                      const TValore& giorniTratto,
                      TImporto capitale,
                      const TValore& numeri,
                      const TValore& quota,
                      TImporto capitaleMedio);
};

Corsa::Corsa(const Principali& principali, Tratti annota)
    : annotaTratti(annota),
      versamentoiniziale(principali.versamentoiniziale),
      montantefinale(principali.montantefinale),
      datainiziale(principali.datainiziale),
      datafinale(principali.datafinale),
      giorni(TValore(datafinale) - TValore(datainiziale)),
      capitaleversato(versamentoiniziale),
      capitalemedio(versamentoiniziale),
      basesemplice(versamentoiniziale)
{
}

void Corsa::annotaTratto(std::optional<std::size_t> riga,
                         TImporto movimento,
                         TDataGiorno inizio,
                         TDataGiorno fine,
                         const TValore& giorniTratto,
                         TImporto capitale,
                         const TValore& numeri,
                         const TValore& quota,
                         TImporto capitaleMedio)
{
    if (annotaTratti != Tratti::Annota) return;
    tratti.push_back({.riga = riga,
                      .movimento = movimento,
                      .inizio = inizio,
                      .fine = fine,
                      .giorni = giorniTratto.aReale(),
                      .capitale = capitale,
                      .numeri = numeri.aImporto(),
                      .quota = quota.aImporto(),
                      .capitaleMedio = capitaleMedio});
}

template <typename Movimenti>
void Corsa::movimenti(const Movimenti& lista)
{
    if (lista.finiti(0)) return;
    // One stretch per movement and the first: a long list then never holds its stretches twice.
    if (annotaTratti == Tratti::Annota) tratti.reserve(lista.righe() + 1);
    if (annotaTratti == Tratti::Flussi) flussi.reserve(lista.righe() + 2);

    fatti = FattiMovimenti(datainiziale, datafinale);

    // The first stretch holds the initial deposit up to the first movement.
    TDataGiorno dataMovimento = lista.data(0);
    TValore giornitratto = TValore(dataMovimento) - TValore(datainiziale);
    TValore sommaquote = (TValore(versamentoiniziale) * giornitratto) / giorni;
    TValore sommanumeri = TValore(versamentoiniziale) * giornitratto;
    annotaTratto(std::nullopt,
                 versamentoiniziale,
                 datainiziale,
                 dataMovimento,
                 giornitratto,
                 versamentoiniziale,
                 sommanumeri,
                 sommaquote,
                 sommaquote.aImporto());

    // Each later stretch runs from one movement to the next (the last to the final date) and
    // holds the capital paid in so far. The movements are taken in line order, up to the first
    // empty amount line; each date is parsed once, as the end of one stretch and the start of
    // the next.
    for (std::size_t i = 0; !lista.finiti(i); ++i) {
        const TImporto importo = lista.importo(i);
        const TValore valoremovimento = TValore(importo);
        capitaleversato = (valoremovimento + TValore(capitaleversato)).aImporto();
        const TDataGiorno datacorrente = dataMovimento;
        annotaFlusso(datacorrente, importo);
        fatti.movimento(i, datacorrente);
        const bool ultimo = lista.finiti(i + 1);
        if (!ultimo) dataMovimento = lista.data(i + 1);
        giornitratto = TValore(ultimo ? datafinale : dataMovimento) - TValore(datacorrente);
        const TValore numeritratto = TValore(capitaleversato) * giornitratto;
        const TValore quotatratto = numeritratto / giorni;
        sommaquote = sommaquote + quotatratto;
        sommanumeri = sommanumeri + numeritratto;
        capitalemedio = sommaquote.aImporto();
        basesemplice = (sommanumeri / mille).aImporto();
        annotaTratto(i,
                     valoremovimento.aImporto(),
                     datacorrente,
                     ultimo ? datafinale : dataMovimento,
                     giornitratto,
                     capitaleversato,
                     numeritratto,
                     quotatratto,
                     capitalemedio);
    }
}

void Corsa::interesseperiodosemplice()
{
    const TValore appoggio =
        aDouble(quoziente(differenza(montantefinale.esteso(), capitaleversato.esteso()), capitalemedio.esteso()));
    risultatoperiodo = appoggio * cento;
}

template <typename Movimenti>
void Corsa::interessesemplice(const Movimenti& lista)
{
    if (lista.finiti(0))
        interessesemplicesemplice();
    else
        interessesemplicemovimenti();
}

void Corsa::interessesemplicesemplice()
{
    const TValore appoggio =
        importoPer(differenza(montantefinale.esteso(), versamentoiniziale.esteso()), giorniAnnoPerCento);
    const TValore numeri = TValore(basesemplice) * giorni;
    // Without movements the whole period is one stretch holding the initial deposit.
    annotaTratto(std::nullopt,
                 versamentoiniziale,
                 datainiziale,
                 datafinale,
                 giorni,
                 versamentoiniziale,
                 numeri,
                 TValore(capitalemedio),
                 capitalemedio);
    risultatosemplice = appoggio / numeri;
}

void Corsa::interessesemplicemovimenti()
{
    // The factor 1000 of the capital-days is split: 36.5 here, ÷ 1000 in basesemplice.
    const TValore appoggio =
        importoPer(differenza(montantefinale.esteso(), capitaleversato.esteso()), giorniAnnoPerCentoMillesimi);
    risultatosemplice = appoggio / TValore(basesemplice);
}

void Corsa::interessecompostosemplice()
{
    // The growth factor of the average capital, raised to the number of periods in a year.
    const Esteso guadagno = differenza(montantefinale.esteso(), capitaleversato.esteso());
    const TValore appoggio = aDouble(quoziente(somma(guadagno, capitalemedio.esteso()), capitalemedio.esteso()));
    const TValore anni = giorni / trecentosessantacinque;
    const TValore esponente = uno / anni;
    const Esteso risultato = PotenzaReale(appoggio.aReale(), esponente.aReale());
    verificaEccezioni();
    const TValore potenza = aDouble(risultato);
    risultatocomposto = (potenza * cento) - cento;
}

}  // namespace

TImporto leggiImporto(std::string_view testo, const Impostazioni& impostazioni, std::optional<CampoErrato> campo)
{
    try {
        return parseImporto(testo, impostazioni);
    } catch (Errore& errore) {
        if (campo) errore.nelCampo(*campo);
        throw;
    }
}

TDataGiorno leggiData(std::string_view testo,
                      const Impostazioni& impostazioni,
                      int annoCorrente,
                      std::optional<CampoErrato> campo)
{
    try {
        return parseData(testo, impostazioni, annoCorrente);
    } catch (Errore& errore) {
        if (campo) errore.nelCampo(*campo);
        throw;
    }
}

Principali leggiPrincipali(const Campi& campi, const Impostazioni& impostazioni, int annoCorrente)
{
    richiediImporto(campi.Einiziale,
                    "Inserire un importo nel campo Versamento iniziale",
                    "Inserire un importo maggiore di zero",
                    CampoErrato{Campo::Einiziale});
    richiediImporto(campi.Efinale,
                    "Inserire un importo nel campo Montante finale",
                    "L'importo indicato nel Montante finale è errato, inserire un importo maggiore di 0",
                    CampoErrato{Campo::Efinale});
    if (campi.Edatai == dataVuota)
        throw Errore("Inserire una data valida per il versamento iniziale", CampoErrato{Campo::Edatai});
    if (campi.Edataf == dataVuota)
        throw Errore("Inserire una data valida per il versamento finale", CampoErrato{Campo::Edataf});
    // In Calcola's order: each text is refused before the next is read.
    Principali p;
    p.versamentoiniziale = leggiImporto(campi.Einiziale, impostazioni, CampoErrato{Campo::Einiziale});
    p.montantefinale = leggiImporto(campi.Efinale, impostazioni, CampoErrato{Campo::Efinale});
    p.datainiziale = leggiData(campi.Edatai, impostazioni, annoCorrente, CampoErrato{Campo::Edatai});
    p.datafinale = leggiData(campi.Edataf, impostazioni, annoCorrente, CampoErrato{Campo::Edataf});
    return p;
}

namespace {

// The steps of Calcola, in the order it runs them, once the clock is read and the flags cleared.
template <typename Movimenti>
Risultato esegui(const Principali& principali, const Movimenti& lista, const Impostazioni& impostazioni, Tratti tratti)
{
    Corsa c(principali, tratti);
    c.annotaFlusso(c.datainiziale, c.versamentoiniziale);
    c.movimenti(lista);
    c.interesseperiodosemplice();
    c.interessesemplice(lista);
    c.interessecompostosemplice();

    // The period return only means something for periods shorter than a year and a day.
    // Compared with the text "366" as the formula has it: a whole number, so no locale matters.
    Risultato r{.versamentoiniziale = c.versamentoiniziale,
                .datainiziale = c.datainiziale,
                .montantefinale = c.montantefinale,
                .datafinale = c.datafinale,
                .giorni = c.giorni.aReale(),
                .tratti = std::move(c.tratti),
                .flussi = std::move(c.flussi),
                .fatti = c.fatti,
                .capitaleversato = c.capitaleversato,
                .capitalemedio = c.capitalemedio,
                .basesemplice = c.basesemplice,
                .risultatoperiodo = c.risultatoperiodo.aReale(),
                .risultatosemplice = c.risultatosemplice.aReale(),
                .risultatocomposto = c.risultatocomposto.aReale(),
                .periodo = {},
                .semplice = valoreATesto(c.risultatosemplice, impostazioni),
                .composto = valoreATesto(c.risultatocomposto, impostazioni),
                .rendimentoCumulato = valoreATesto(c.risultatoperiodo, impostazioni),
                .periodoMostrato = minore(c.giorni, TValore(std::to_string(giorniPeriodoNonMostrato)))};
    r.periodo = r.periodoMostrato ? r.rendimentoCumulato : "0";
    // The final value comes out after the period's days, as the breakdown counts them.
    if (tratti == Tratti::Flussi) r.flussi.push_back({r.giorni, r.montantefinale.esteso()});
    return r;
}

}  // namespace

Risultato calcola(const Campi& campi, const Impostazioni& impostazioni, int annoCorrente, Tratti tratti)
{
    azzeraEccezioni();
    const Principali principali = leggiPrincipali(campi, impostazioni, annoCorrente);
    return esegui(principali, MovimentiScritti(campi, impostazioni, annoCorrente), impostazioni, tratti);
}

Risultato calcola(const Principali& principali,
                  std::span<const MovimentoLetto> movimenti,
                  const Impostazioni& impostazioni,
                  Tratti tratti)
{
    azzeraEccezioni();
    return esegui(principali, MovimentiDati(movimenti), impostazioni, tratti);
}

Calcolo::Calcolo(Impostazioni scelte, std::function<int()> anno)
    : impostazioni(std::move(scelte)), annoCorrente(std::move(anno))
{
}

Risultato Calcolo::bcalcolaClick(Campi& campi, Tratti tratti)
{
    Risultato r = calcola(campi, impostazioni, annoCorrente(), tratti);
    campi.Label5 = r.periodo;
    campi.Label7 = r.semplice;
    campi.Label8 = r.composto;
    return r;
}

void Calcolo::BInserisciClick(Campi& campi)
{
    const int anno = annoCorrente();
    azzeraEccezioni();
    richiediImporto(
        campi.Emovimento, "Inserire un importo nel campo previsto", "Inserire un importo maggiore o minore di zero");
    if (campi.Emovimentodata == dataVuota) throw Errore("Inserire una data valida");

    const TImporto importomovimento = leggiImporto(campi.Emovimento, impostazioni);
    const TDataGiorno datamovimento = leggiData(campi.Emovimentodata, impostazioni, anno);
    const TValore anticipo = TValore(leggiData(campi.Edatai, impostazioni, anno)) - TValore(datamovimento);
    if (!minore(anticipo, TValore(std::string("0"))))
        throw Errore("Inserire una data posteriore alla data del versamento iniziale");

    campi.Mmovimento.push_back(importoATesto(importomovimento, impostazioni));
    campi.Mdata.push_back(dataATesto(datamovimento, impostazioni));
}

}  // namespace morvela

// The Calcola and Inserisci commands and the formulas they run. Every intermediate result is a
// TValore, whose kind decides how the next operation rounds; amounts combined directly are taken
// as scaled integers in extended precision.
#include "calcolo/calcolo.h"

#include <cstdint>

#include "calcolo/anno.h"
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

}  // namespace

Calcolo::Calcolo(Impostazioni scelte, std::function<int()> anno)
    : impostazioni(std::move(scelte)), annoCorrente(std::move(anno)), annoDelComando_(this->annoCorrente())
{
}

TImporto Calcolo::leggiImporto(std::string_view testo, std::optional<CampoErrato> campo) const
{
    try {
        return parseImporto(testo, impostazioni);
    } catch (Errore& errore) {
        if (campo) errore.nelCampo(*campo);
        throw;
    }
}

TDataGiorno Calcolo::leggiData(std::string_view testo, std::optional<CampoErrato> campo) const
{
    try {
        return parseData(testo, impostazioni, annoDelComando_);
    } catch (Errore& errore) {
        if (campo) errore.nelCampo(*campo);
        throw;
    }
}

void Calcolo::iniziaComando()
{
    annoDelComando_ = annoCorrente();
    azzeraEccezioni();
}

Risultato Calcolo::bcalcolaClick(Campi& campi, Tratti tratti)
{
    iniziaComando();
    annotaTratti_ = tratti;
    tratti_.clear();
    fatti_ = {};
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

    versamentoiniziale = leggiImporto(campi.Einiziale, CampoErrato{Campo::Einiziale});
    basesemplice = versamentoiniziale;
    capitalemedio = versamentoiniziale;
    montantefinale = leggiImporto(campi.Efinale, CampoErrato{Campo::Efinale});
    datainiziale = leggiData(campi.Edatai, CampoErrato{Campo::Edatai});
    datafinale = leggiData(campi.Edataf, CampoErrato{Campo::Edataf});
    giorni = TValore(datafinale) - TValore(datainiziale);
    capitaleversato = versamentoiniziale;

    movimenti(campi);
    interesseperiodosemplice();
    interessesemplice(campi);
    interessecompostosemplice();

    // The period return only means something for periods shorter than a year and a day.
    // Compared with the text "366" as the formula has it: a whole number, so no locale matters.
    Risultato r{.versamentoiniziale = versamentoiniziale,
                .datainiziale = datainiziale,
                .montantefinale = montantefinale,
                .datafinale = datafinale,
                .giorni = giorni.aReale(),
                .tratti = std::move(tratti_),
                .fatti = fatti_,
                .capitaleversato = capitaleversato,
                .capitalemedio = capitalemedio,
                .basesemplice = basesemplice,
                .risultatoperiodo = risultatoperiodo.aReale(),
                .risultatosemplice = risultatosemplice.aReale(),
                .risultatocomposto = risultatocomposto.aReale(),
                .periodo = {},
                .semplice = valoreATesto(risultatosemplice, impostazioni),
                .composto = valoreATesto(risultatocomposto, impostazioni),
                .rendimentoCumulato = valoreATesto(risultatoperiodo, impostazioni),
                .periodoMostrato = minore(giorni, TValore(std::to_string(giorniPeriodoNonMostrato)))};
    tratti_.clear();
    r.periodo = r.periodoMostrato ? r.rendimentoCumulato : "0";
    campi.Label5 = r.periodo;
    campi.Label7 = r.semplice;
    campi.Label8 = r.composto;
    return r;
}

void Calcolo::annotaTratto(std::optional<std::size_t> riga,
                           TImporto movimento,
                           TDataGiorno inizio,
                           TDataGiorno fine,
                           const TValore& giorniTratto,
                           TImporto capitale,
                           const TValore& numeri,
                           const TValore& quota,
                           TImporto capitaleMedio)
{
    if (annotaTratti_ == Tratti::Ignora) return;
    tratti_.push_back({.riga = riga,
                       .movimento = movimento,
                       .inizio = inizio,
                       .fine = fine,
                       .giorni = giorniTratto.aReale(),
                       .capitale = capitale,
                       .numeri = numeri.aImporto(),
                       .quota = quota.aImporto(),
                       .capitaleMedio = capitaleMedio});
}

void Calcolo::movimenti(const Campi& campi)
{
    const auto& importi = campi.Mmovimento;
    const auto& date = campi.Mdata;
    if (riga(importi, 0).empty()) return;
    // One stretch per movement and the first: a long list then never holds its stretches twice.
    if (annotaTratti_ == Tratti::Annota) tratti_.reserve(importi.size() + 1);

    fatti_ = FattiMovimenti(datainiziale, datafinale);

    // The first stretch holds the initial deposit up to the first movement.
    TDataGiorno dataMovimento = leggiData(riga(date, 0), CampoErrato{Campo::Mdata, 0});
    giornitratto = TValore(dataMovimento) - TValore(datainiziale);
    sommaquote = (TValore(versamentoiniziale) * giornitratto) / giorni;
    sommanumeri = TValore(versamentoiniziale) * giornitratto;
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
    for (std::size_t i = 0; !riga(importi, i).empty(); ++i) {
        valoremovimento = TValore(leggiImporto(importi[i], CampoErrato{Campo::Mmovimento, i}));
        capitaleversato = (valoremovimento + TValore(capitaleversato)).aImporto();
        datacorrente = dataMovimento;
        fatti_.movimento(i, datacorrente);
        const bool ultimo = riga(importi, i + 1).empty();
        if (!ultimo) dataMovimento = leggiData(riga(date, i + 1), CampoErrato{Campo::Mdata, i + 1});
        giornitratto = TValore(ultimo ? datafinale : dataMovimento) - TValore(datacorrente);
        numeritratto = TValore(capitaleversato) * giornitratto;
        quotatratto = numeritratto / giorni;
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

void Calcolo::interesseperiodosemplice()
{
    appoggio =
        aDouble(quoziente(differenza(montantefinale.esteso(), capitaleversato.esteso()), capitalemedio.esteso()));
    risultatoperiodo = appoggio * cento;
}

void Calcolo::interessesemplice(const Campi& campi)
{
    if (riga(campi.Mmovimento, 0).empty())
        interessesemplicesemplice();
    else
        interessesemplicemovimenti();
}

void Calcolo::interessesemplicesemplice()
{
    appoggio = importoPer(differenza(montantefinale.esteso(), versamentoiniziale.esteso()), giorniAnnoPerCento);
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

void Calcolo::interessesemplicemovimenti()
{
    // The factor 1000 of the capital-days is split: 36.5 here, ÷ 1000 in basesemplice.
    appoggio = importoPer(differenza(montantefinale.esteso(), capitaleversato.esteso()), giorniAnnoPerCentoMillesimi);
    risultatosemplice = appoggio / TValore(basesemplice);
}

void Calcolo::interessecompostosemplice()
{
    // The growth factor of the average capital, raised to the number of periods in a year.
    const Esteso guadagno = differenza(montantefinale.esteso(), capitaleversato.esteso());
    appoggio = aDouble(quoziente(somma(guadagno, capitalemedio.esteso()), capitalemedio.esteso()));
    anni = giorni / trecentosessantacinque;
    esponente = uno / anni;
    const Esteso risultato = PotenzaReale(appoggio.aReale(), esponente.aReale());
    verificaEccezioni();
    potenza = aDouble(risultato);
    risultatocomposto = (potenza * cento) - cento;
}

void Calcolo::BInserisciClick(Campi& campi)
{
    iniziaComando();
    richiediImporto(
        campi.Emovimento, "Inserire un importo nel campo previsto", "Inserire un importo maggiore o minore di zero");
    if (campi.Emovimentodata == dataVuota) throw Errore("Inserire una data valida");

    importomovimento = leggiImporto(campi.Emovimento);
    datamovimento = leggiData(campi.Emovimentodata);
    const TValore anticipo = TValore(leggiData(campi.Edatai)) - TValore(datamovimento);
    if (!minore(anticipo, TValore(std::string("0"))))
        throw Errore("Inserire una data posteriore alla data del versamento iniziale");

    campi.Mmovimento.push_back(importoATesto(importomovimento, impostazioni));
    campi.Mdata.push_back(dataATesto(datamovimento, impostazioni));
}

}  // namespace morvela

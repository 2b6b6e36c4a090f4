// The warnings of a breakdown, each a sentence naming what the user can look for: the movement
// lines by their number in the list, counting from 1.
#include "calcolo/avvertenze.h"

#include <algorithm>

#include "calcolo/anno.h"

namespace morvela {

namespace {

// Counts the non-empty lines from index inizio to the end, skipping empty ones in between: from
// index 2 of "100", "", "50", "", "20" it gives 2.
std::size_t nonVuoteDa(const RigheMemo& righe, std::size_t inizio)
{
    // The caller may pass an index one past the size, when the list has no empty line to stop at;
    // begin() + inizio would then be an invalid iterator.
    if (inizio >= righe.size()) return 0;
    return static_cast<std::size_t>(std::count_if(righe.begin() + static_cast<std::ptrdiff_t>(inizio),
                                                  righe.end(),
                                                  [](std::string_view r) { return !r.empty(); }));
}

// "riga 3" or "righe 3, 5, 8"; a long list names its first ten and how many there are.
std::string elencoRighe(const FattiMovimenti::Movimenti& righe, const NumeroRiga& numero)
{
    // The loop below never asks for an index at or beyond this limit, while size() still gives the
    // full count: 12 movements give ten numbers, then ", … (12 in tutto)".
    constexpr std::size_t mostrate = FattiMovimenti::Movimenti::nominati;
    std::string testo = righe.size() == 1 ? "riga " : "righe ";
    for (std::size_t i = 0; i < std::min(righe.size(), mostrate); ++i)
        testo += (i ? ", " : "") + std::to_string(rigaMostrata(numero, righe[i]));
    if (righe.size() > mostrate) testo += ", … (" + std::to_string(righe.size()) + " in tutto)";
    return testo;
}

std::string plurale(std::size_t n, const char* uno, const char* molti)
{
    return std::to_string(n) + ' ' + (n == 1 ? uno : molti);
}

}  // namespace

// Compares the raw lists in campi with what the run recorded in d, so campi must still hold the
// texts that produced d. The warnings come out in the order of the checks below, and several may
// apply at once.
std::vector<Avvertenza> avvertenzeDi(const Campi& campi,
                                     const Risultato& d,
                                     const Impostazioni& impostazioni,
                                     const NumeroRiga& numero)
{
    std::vector<Avvertenza> avvertenze;
    // riga stays empty for warnings that only count lines or concern the whole period.
    const auto avverti = [&](Avvertenza::Tipo tipo, std::string testo, std::optional<std::size_t> riga = {}) {
        avvertenze.push_back({tipo, std::move(testo), riga});
    };
    // Of movements named one by one, the first.
    const auto prima = [&](const FattiMovimenti::Movimenti& righe) { return rigaMostrata(numero, righe[0]); };

    // The movements read take indices 0 to letti() - 1 and the empty line that ended the reading
    // is at letti(), so the count starts one further on. A count of zero is false and gives no
    // warning.
    if (const std::size_t righe = nonVuoteDa(campi.Mmovimento, d.fatti.letti() + 1))
        avverti(Avvertenza::Tipo::RigheNonLette,
                plurale(righe, "riga degli importi", "righe degli importi") + " dopo la prima riga vuota non " +
                    (righe == 1 ? "è letta" : "sono lette") + " dal calcolo.");
    // Starts at letti() itself, without the + 1 used for the amounts: a date beside the empty
    // amount line is already one that no movement uses.
    if (const std::size_t date = nonVuoteDa(campi.Mdata, d.fatti.letti()))
        avverti(Avvertenza::Tipo::DateSenzaImporto,
                plurale(date, "data", "date") + " senza un importo letto non " + (date == 1 ? "entra" : "entrano") +
                    " nel calcolo.");

    const FattiMovimenti::Movimenti& primaDellInizio = d.fatti.primaDellInizio();
    const FattiMovimenti::Movimenti& dopoLaFine = d.fatti.dopoLaFine();
    const FattiMovimenti::Movimenti& fuoriOrdine = d.fatti.fuoriOrdine();
    const std::string iniziale = dataATesto(d.datainiziale, impostazioni);
    const std::string finale = dataATesto(d.datafinale, impostazioni);
    // The list must be known not to be empty before prima takes its first element; the same holds
    // for the two checks after this one.
    if (!primaDellInizio.empty())
        avverti(Avvertenza::Tipo::MovimentiNonDopoInizio,
                "Movimenti datati il " + iniziale + " o prima, data del versamento iniziale: " +
                    elencoRighe(primaDellInizio, numero) + ". Il loro tratto ha giorni negativi o nulli.",
                prima(primaDellInizio));
    if (!dopoLaFine.empty())
        avverti(Avvertenza::Tipo::MovimentiDopoFine,
                "Movimenti datati dopo il " + finale + ", data del montante finale: " +
                    elencoRighe(dopoLaFine, numero) + ". L'ultimo tratto ha giorni negativi.",
                prima(dopoLaFine));
    if (!fuoriOrdine.empty())
        avverti(Avvertenza::Tipo::MovimentiFuoriOrdine,
                "Movimenti datati prima del movimento della riga precedente: " + elencoRighe(fuoriOrdine, numero) +
                    ". Il calcolo li prende nell'ordine delle righe, come sono.",
                prima(fuoriOrdine));
    if (d.capitalemedio.scalato <= 0)
        avverti(Avvertenza::Tipo::CapitaleMedioNonPositivo,
                "Il capitale medio è zero o negativo: i tassi calcolati su di esso dicono poco.");
    if (d.giorni < 0)
        avverti(Avvertenza::Tipo::PeriodoNegativo,
                "La data finale precede la data iniziale: i giorni del periodo sono negativi.");
    // The length is compared without its sign, so -30 days gives this warning as well as the one
    // above, -400 only the one above, and exactly 365 neither.
    if (piuBreveDiUnAnno(d.giorni))
        avverti(Avvertenza::Tipo::PeriodoBreve,
                "Il periodo è più breve di un anno: i tassi annui semplice e composto sono proiezioni su un anno, "
                "non rendimenti ottenuti.");
    return avvertenze;
}

}  // namespace morvela

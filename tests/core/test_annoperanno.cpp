// The statement year by year: worked examples with figures worked out by hand, every stretch
// against the plain calculation of the same stretch on random documents, and the refusals.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "calcolo/annoperanno.h"
#include "calcolo/calcolo.h"
#include "calcolo/dettaglio.h"
#include "calcolo/prospettoanni.h"
#include "tests/comune/impostazioniitaliane.h"
#include "tests/core/campidi.h"
#include "tests/core/messaggiodi.h"
#include "tests/core/riga.h"

namespace morvela {
namespace {

// Amounts, dates and valuations go in as text, and the result is checked stretch by stretch: a
// valuation closes one stretch and opens the next, and the stretch rates multiply into the
// time-weighted figures. Worked examples come first, then a table of refusals, then random
// documents whose stretches are cut out here and put through calcolaDettaglio as the yardstick.
// The last tests turn to prospettoAnni, which arranges yearly and other valuations in rows and
// gives its error as a field of the result.
constexpr double tolleranza = 1e-9;

// Fixes the Italian settings and the year 2026, the same year the random test passes to parseData
// and calcolaDettaglio. Exceptions pass through, which the table of refusals relies on.
AnnoPerAnno anniDi(const Campi& campi, const std::vector<ValutazioneLetta>& valutazioni)
{
    return annoPerAnno(campi, valutazioni, impostazioniItaliane(), 2026);
}

// Converts an amount to the units of the scaled fields, where 110 is 1100000: scalato(10) gives
// 100000. Whole amounts stay exact, so gains can be compared with EXPECT_EQ.
long double scalato(double importo)
{
    return importo * TImporto::scala;
}

TEST(AnnoPerAnno, SenzaValutazioniUnSoloTrattoComeIlCalcolo)
{
    const AnnoPerAnno a = anniDi(campiDi("100", "01/01/2025", "110", "01/01/2026"), {});
    ASSERT_EQ(a.intervalli.size(), 1u);
    const Intervallo& i = a.intervalli[0];
    EXPECT_EQ(i.dal.giorni, 45658);  // 01/01/2025
    EXPECT_EQ(i.al.giorni, 46023);   // 01/01/2026
    EXPECT_EQ(i.guadagnoScalato, scalato(10));
    // 10 on an average capital of 100 over 365 days: 10 % either way.
    EXPECT_NEAR(*i.rendimento.valore, 10, tolleranza);
    // The rates are percentages, so tolleranza is a difference in percentage points.
    EXPECT_NEAR(*i.composto.valore, 10, tolleranza);
    ASSERT_EQ(i.tassoRendimento.esito, TassoRendimento::Esito::Definito);
    EXPECT_NEAR(i.tassoRendimento.tassi[0], 10, tolleranza);
    // With a single stretch there is nothing to multiply, and over 365 days nothing to annualise:
    // both figures equal the stretch's own rate.
    EXPECT_NEAR(*a.ponderatoTempo.valore, 10, tolleranza);
    EXPECT_NEAR(*a.ponderatoTempoAnnuo.valore, 10, tolleranza);
}

TEST(AnnoPerAnno, DueAnniSenzaMovimenti)
{
    // 100 → 110 over 2024 (366 days), 110 → 121 over 2025 (365 days).
    const AnnoPerAnno a = anniDi(campiDi("100", "01/01/2024", "121", "01/01/2026"), {{"01/01/2025", "110", 4}});
    // The third member of a valuation is the row number that refusals quote; it plays no part in
    // the figures.
    ASSERT_EQ(a.intervalli.size(), 2u);
    const Intervallo& primo = a.intervalli[0];
    const Intervallo& secondo = a.intervalli[1];
    // The valuation's day and its 110 belong to both stretches, as the end of one and the start of
    // the other, so no day or gain is lost between them.
    EXPECT_EQ(primo.al, secondo.dal);
    EXPECT_EQ(primo.valoreFinale, TImporto{1100000});
    EXPECT_EQ(secondo.valoreIniziale, TImporto{1100000});
    EXPECT_EQ(primo.guadagnoScalato, scalato(10));
    EXPECT_EQ(secondo.guadagnoScalato, scalato(11));
    EXPECT_NEAR(*primo.rendimento.valore, 10, tolleranza);
    // The leap year lasts 366 days, so bringing 10 % to 365 days gives slightly less than 10; the
    // 365 days of 2025 leave it as it is.
    EXPECT_NEAR(*primo.composto.valore, 9.971358593414138, tolleranza);  // 1,1^(365/366) − 1
    EXPECT_NEAR(*secondo.rendimento.valore, 10, tolleranza);
    EXPECT_NEAR(*secondo.composto.valore, 10, tolleranza);
    EXPECT_NEAR(*a.ponderatoTempo.valore, 21, tolleranza);                      // 1,1 × 1,1 − 1
    EXPECT_NEAR(*a.ponderatoTempoAnnuo.valore, 9.985658773828732, tolleranza);  // 1,21^(365/731) − 1
}

TEST(AnnoPerAnno, MovimentoNelGiornoDellaValutazioneChiudeIlTratto)
{
    // 1000 from 01/01/2025; +500 on 01/07/2025 (day 181), valued 1600 that day; −100 on
    // 01/10/2025 (92 days on), 1650 at 01/01/2026 (184 days after the valuation).
    const AnnoPerAnno a =
        anniDi(campiDi("1000", "01/01/2025", "1650", "01/01/2026", {"500", "-100"}, {"01/07/2025", "01/10/2025"}),
               {{"01/07/2025", "1600", 3}});
    ASSERT_EQ(a.intervalli.size(), 2u);
    const Intervallo& primo = a.intervalli[0];
    const Intervallo& secondo = a.intervalli[1];

    // Average capital 1000 × 181 ÷ 181 = 1000 (the 500 counts for no day); gain 1600 − 1500.
    EXPECT_EQ(primo.movimenti, 1u);
    // Deposits and withdrawals are kept as two separate totals, both positive: the −100 of the
    // second stretch shows up as 100 in prelieviScalati.
    EXPECT_EQ(primo.versamentiScalati, scalato(500));
    EXPECT_EQ(primo.prelieviScalati, 0);
    EXPECT_EQ(primo.guadagnoScalato, scalato(100));
    EXPECT_NEAR(*primo.rendimento.valore, 10, tolleranza);
    EXPECT_NEAR(*primo.composto.valore, 21.191297994683577, tolleranza);  // 1,1^(365/181) − 1
    // The flows −1000 and +1100 181 days later: the same rate.
    ASSERT_EQ(primo.tassoRendimento.esito, TassoRendimento::Esito::Definito);
    // The margin is wider than tolleranza because this rate comes from a numerical search and not
    // from a closed formula.
    EXPECT_NEAR(primo.tassoRendimento.tassi[0], 21.191297994683577, 1e-7);

    // Average capital (1600 × 92 + 1500 × 92) ÷ 184 = 1550; gain 1650 − 1600 + 100 = 150.
    EXPECT_EQ(secondo.movimenti, 1u);
    EXPECT_EQ(secondo.versamentiScalati, 0);
    EXPECT_EQ(secondo.prelieviScalati, scalato(100));
    EXPECT_EQ(secondo.guadagnoScalato, scalato(150));
    EXPECT_NEAR(*secondo.rendimento.valore, 9.67741935483871, tolleranza);  // 150 ÷ 1550
    EXPECT_NEAR(*secondo.composto.valore, 20.110330296042545, tolleranza);  // (1 + 150/1550)^(365/184) − 1
    // −1600, +100 at 92 days, +1650 at 184: solved by bisection.
    ASSERT_EQ(secondo.tassoRendimento.esito, TassoRendimento::Esito::Definito);
    EXPECT_NEAR(secondo.tassoRendimento.tassi[0], 20.094695229302392, 1e-7);

    // 1,1 × 1,0967741935… − 1, over exactly 365 days.
    EXPECT_NEAR(*a.ponderatoTempo.valore, 20.64516129032259, tolleranza);
    EXPECT_NEAR(*a.ponderatoTempoAnnuo.valore, 20.64516129032259, tolleranza);
}

TEST(AnnoPerAnno, CapitaleMedioNulloLasciaLeCifreSenzaValore)
{
    // The whole 100 withdrawn on the initial date: the first stretch holds no capital.
    const AnnoPerAnno a =
        anniDi(campiDi("100", "01/01/2025", "6", "01/01/2026", {"-100"}, {"01/01/2025"}), {{"01/07/2025", "5", 2}});
    ASSERT_EQ(a.intervalli.size(), 2u);
    const Intervallo& primo = a.intervalli[0];
    EXPECT_FALSE(primo.rendimento.valore);
    EXPECT_FALSE(primo.composto.valore);
    EXPECT_EQ(primo.rendimento.motivo, "il capitale medio del tratto non è positivo");
    EXPECT_EQ(primo.guadagnoScalato, scalato(5));  // 5 − 100 + 100
    // The stretch after the empty one starts afresh from its valuation: from 5 to 6 is 20 %.
    EXPECT_NEAR(*a.intervalli[1].rendimento.valore, 20, tolleranza);
    // A stretch without a rate breaks the chain of factors, so the 20 % of the other one is not
    // passed off as the result of the whole period; the reason is carried up into the total's
    // motivo.
    EXPECT_FALSE(a.ponderatoTempo.valore);
    EXPECT_FALSE(a.ponderatoTempoAnnuo.valore);
    EXPECT_EQ(a.ponderatoTempo.motivo, "manca il rendimento di un tratto: il capitale medio del tratto non è positivo");
}

TEST(AnnoPerAnno, TrattoDiZeroGiorni)
{
    // Both dates are the same, so there are no days to average the capital over or to annualise
    // on. The call still succeeds and returns the stretch with a reason in place of its rates.
    const AnnoPerAnno a = anniDi(campiDi("100", "01/01/2025", "110", "01/01/2025"), {});
    EXPECT_FALSE(a.intervalli[0].rendimento.valore);
    EXPECT_EQ(a.intervalli[0].composto.motivo, "il tratto dura zero giorni");
    EXPECT_FALSE(a.ponderatoTempoAnnuo.valore);
}

TEST(AnnoPerAnno, CalcoloDelTrattoCheNonRiesce)
{
    // From a valuation of 1 to 1000 in a day: the compound rate overflows in the plain calculation.
    const AnnoPerAnno a = anniDi(campiDi("100", "01/01/2025", "1000", "03/01/2025"), {{"02/01/2025", "1", 2}});
    // The fall from 100 to 1 is an ordinary loss of 99 %, so the first stretch keeps its rate
    // although the second fails.
    EXPECT_NEAR(*a.intervalli[0].rendimento.valore, -99, tolleranza);
    // Growing 1000 times in one day, compounded over 365 days, is 1000^365 = 10^1095, far beyond
    // the largest double (about 1.8 × 10^308). The failure stays with the stretch as its motivo
    // and does not stop the whole calculation.
    EXPECT_FALSE(a.intervalli[1].rendimento.valore);
    EXPECT_EQ(a.intervalli[1].rendimento.motivo, "il calcolo del tratto non riesce: Floating point overflow");
}

struct CasoErrore : Riga {
    Campi campi;
    std::vector<ValutazioneLetta> valutazioni;
    std::string messaggio;
};

class AnnoPerAnnoRifiuta : public ::testing::TestWithParam<CasoErrore> {};

TEST_P(AnnoPerAnnoRifiuta, ConIlMessaggio)
{
    // If the call is not refused, messaggioDi returns "(accepted)", which matches no expected
    // message, so a missing check fails the row.
    EXPECT_EQ(messaggioDi([&] { anniDi(GetParam().campi, GetParam().valutazioni); }), GetParam().messaggio);
}

// A valid period shared by the rows where the valuation is at fault. Valuations must fall strictly
// inside it: both 01/01/2025 and 01/01/2026 are refused.
const Campi anno2025 = campiDi("100", "01/01/2025", "110", "01/01/2026");

// The number in a message is the one the valuation carries, not its position: the third valuation
// of "Ripetuta" is reported as 7. That date also comes before the previous one, and the repetition
// is what gets reported. "1OO" is spelled with two letters O.
INSTANTIATE_TEST_SUITE_P(
    Controlli,
    AnnoPerAnnoRifiuta,
    ::testing::Values(
        CasoErrore{"DataIniziale",
                   anno2025,
                   {{"01/01/2025", "100", 3}},
                   "Valutazione alla riga 3: la data è fuori dal periodo"},
        CasoErrore{
            "DataFinale", anno2025, {{"01/01/2026", "100", 3}}, "Valutazione alla riga 3: la data è fuori dal periodo"},
        CasoErrore{"PrimaDelPeriodo",
                   anno2025,
                   {{"31/12/2024", "100", 3}},
                   "Valutazione alla riga 3: la data è fuori dal periodo"},
        CasoErrore{"Ripetuta",
                   anno2025,
                   {{"01/03/2025", "100", 2}, {"01/05/2025", "100", 5}, {"01/03/2025", "100", 7}},
                   "Valutazione alla riga 7: la data è ripetuta"},
        CasoErrore{"NonCrescente",
                   anno2025,
                   {{"01/05/2025", "100", 2}, {"01/03/2025", "100", 5}},
                   "Valutazione alla riga 5: la data precede quella della valutazione precedente"},
        CasoErrore{"DataErrata",
                   anno2025,
                   {{"32/01/2025", "100", 4}},
                   "Valutazione alla riga 4: data non valida: «32/01/2025»"},
        CasoErrore{"ImportoErrato",
                   anno2025,
                   {{"01/03/2025", "1OO", 4}},
                   "Valutazione alla riga 4: importo non valido: «1OO»"},
        CasoErrore{"Negativo", anno2025, {{"01/03/2025", "-0,01", 4}}, "Valutazione alla riga 4: il valore è negativo"},
        // The fields are refused as Calcola refuses them, before any valuation is read.
        CasoErrore{"CampoVuoto",
                   campiDi("", "01/01/2025", "110", "01/01/2026"),
                   {{"x", "x", 1}},
                   "Inserire un importo nel campo Versamento iniziale"},
        CasoErrore{"MovimentoErrato",
                   campiDi("100", "01/01/2025", "110", "01/01/2026", {"5", "5x"}, {"01/02/2025", "01/03/2025"}),
                   {{"x", "x", 1}},
                   "'5x' is not a valid floating point value"}),
    nomeRiga);

// Random documents: each stretch is cut out by hand as fields of its own and calculated plainly.
TEST(AnnoPerAnno, OgniTrattoComeIlSuoCalcolo)
{
    const Impostazioni imp = impostazioniItaliane();
    // The fixed seed repeats the same documents from run to run, so a failure can be reproduced;
    // another standard library may draw different ones, since the distribution's algorithm is left
    // to it.
    std::mt19937 caso(20261218);
    const auto tra = [&](int da, int a) { return std::uniform_int_distribution<int>(da, a)(caso); };
    // A drawn number is an amount in cents: 12345 becomes 1234500 scaled units, that is 123,45.
    const auto importo = [&](int da, int a) { return importoATesto(TImporto{tra(da, a) * 100LL}, imp); };
    const auto data = [&](double giorni) { return dataATesto(TDataGiorno{giorni}, imp); };
    int confrontati = 0;

    for (int documento = 0; documento < 3000; ++documento) {
        // With 45658 standing for 01/01/2025, periods start from 15/03/2023 and end by 25/02/2034.
        // They last at least two days, which leaves at least one day inside for a valuation; the
        // range drawn from below would otherwise be empty.
        const double inizio = 45000 + tra(0, 2000);
        const double fine = inizio + tra(2, 2000);
        std::vector<double> giorniValutazioni;
        for (int k = tra(0, 6); k > 0; --k)
            giorniValutazioni.push_back(inizio + tra(1, static_cast<int>(fine - inizio) - 1));
        // Dates that go back or repeat would be refused, so the drawn days are sorted and
        // duplicates dropped; fewer than the number drawn may remain.
        std::sort(giorniValutazioni.begin(), giorniValutazioni.end());
        giorniValutazioni.erase(std::unique(giorniValutazioni.begin(), giorniValutazioni.end()),
                                giorniValutazioni.end());

        Campi campi = campiDi(importo(1, 100000), data(inizio), importo(1, 200000), data(fine));
        for (int m = tra(0, 12); m > 0; --m) {
            // Some on a valuation's date, some around the ends of the period.
            const bool suValutazione = !giorniValutazioni.empty() && tra(0, 3) == 0;
            const double giorno = suValutazione ? giorniValutazioni[static_cast<std::size_t>(
                                                      tra(0, static_cast<int>(giorniValutazioni.size()) - 1))]
                                                : inizio + tra(-5, static_cast<int>(fine - inizio) + 5);
            // About one movement in three is a withdrawal. Neither range contains zero, so the
            // sign always tells deposits from withdrawals.
            campi.Mmovimento.push_back(tra(0, 2) == 0 ? importo(-5000, -1) : importo(1, 20000));
            campi.Mdata.push_back(data(giorno));
        }
        std::vector<ValutazioneLetta> valutazioni;
        for (std::size_t k = 0; k < giorniValutazioni.size(); ++k)
            valutazioni.push_back({data(giorniValutazioni[k]), importo(1, 200000), k + 1});

        const AnnoPerAnno a = annoPerAnno(campi, valutazioni, imp, 2026);
        ASSERT_EQ(a.intervalli.size(), valutazioni.size() + 1);
        // The factors of the stretches are multiplied here independently, and tutti records
        // whether all of them had a rate, for the checks on the totals after the loop.
        double fattore = 1;
        bool tutti = true;
        for (std::size_t k = 0; k < a.intervalli.size(); ++k) {
            const bool primo = k == 0;
            const bool ultimo = k + 1 == a.intervalli.size();
            // The first and last stretch take their outer ends from the document's fields, the
            // inner ends from the valuations on either side; texts are copied as they are, so both
            // calculations read the same input.
            Campi tratto = campiDi(primo ? campi.Einiziale : valutazioni[k - 1].valore,
                                   primo ? campi.Edatai : valutazioni[k - 1].data,
                                   ultimo ? campi.Efinale : valutazioni[k].valore,
                                   ultimo ? campi.Edataf : valutazioni[k].data);
            long double versamenti = 0, prelievi = 0;
            for (std::size_t m = 0; m < campi.Mmovimento.size(); ++m) {
                const double giorno = parseData(campi.Mdata[m], imp, 2026).giorni;
                // A movement on a valuation's day goes to the stretch that day closes: with a
                // valuation on 45100, day 45100 falls in the stretch before and 45101 in the one
                // after. Movements outside the period go to the first or last stretch. Testing
                // primo and ultimo first also keeps the indices k - 1 and k within the vector.
                if ((!primo && giorno <= giorniValutazioni[k - 1]) || (!ultimo && giorno > giorniValutazioni[k]))
                    continue;
                tratto.Mmovimento.push_back(campi.Mmovimento[m]);
                tratto.Mdata.push_back(campi.Mdata[m]);
                const long double scalati = parseImporto(campi.Mmovimento[m], imp).esteso();
                (scalati > 0 ? versamenti : prelievi) += scalati > 0 ? scalati : -scalati;
            }
            const Intervallo& i = a.intervalli[k];
            // Adds the document and stretch to any failure up to the end of this pass, enough to
            // find the case again with the fixed seed.
            SCOPED_TRACE(testing::Message() << "documento " << documento << ", tratto " << k);
            EXPECT_EQ(i.movimenti, tratto.Mmovimento.size());
            EXPECT_EQ(i.versamentiScalati, versamenti);
            EXPECT_EQ(i.prelieviScalati, prelievi);
            EXPECT_EQ(i.guadagnoScalato,
                      parseImporto(tratto.Efinale, imp).esteso() - parseImporto(tratto.Einiziale, imp).esteso() -
                          versamenti + prelievi);

            // Stays empty when the plain calculation throws an Errore; the stretch is then
            // expected to have a reason in place of its rates.
            std::optional<Dettaglio> piano;
            try {
                piano = calcolaDettaglio(tratto, imp, [] { return 2026; });
            } catch (const Errore&) {
            }
            if (piano && piano->capitalemedio.scalato > 0) {
                ++confrontati;
                // An assertion that stops the test, because the lines after it dereference the
                // value.
                ASSERT_TRUE(i.rendimento.valore) << i.rendimento.motivo;
                // Exact equality is meant: the stretch must give the very same double as the plain
                // calculation, not a close one.
                EXPECT_EQ(*i.rendimento.valore, piano->risultatoperiodo);
                EXPECT_EQ(*i.composto.valore, piano->risultatocomposto);
                EXPECT_EQ(i.tassoRendimento.esito, piano->tassoRendimento.esito);
                EXPECT_EQ(i.tassoRendimento.tassi, piano->tassoRendimento.tassi);
                fattore *= 1 + piano->risultatoperiodo / 100;
            } else {
                EXPECT_FALSE(i.rendimento.valore);
                EXPECT_FALSE(i.composto.valore);
                EXPECT_FALSE(i.rendimento.motivo.empty());
                tutti = false;
            }
        }
        EXPECT_EQ(a.ponderatoTempo.valore.has_value(), tutti);
        if (tutti) {
            // Rates are percentages: 10 % multiplies by 1.1, and two such stretches give 21. The
            // comparison allows a few units in the last place, as the order of the operations may
            // differ.
            EXPECT_DOUBLE_EQ(*a.ponderatoTempo.valore, (fattore - 1) * 100);
        }
    }
    // Most stretches must have gone through the comparison for the test to mean anything.
    EXPECT_GT(confrontati, 5000);
}

// The window's layout: a row per year, the other valuations in their year (one out of the period
// or unreadable with the last), and the refusal naming the row.
TEST(ProspettoAnni, RigheDegliAnniEDelleAltreValutazioni)
{
    const Campi campi = campiDi("100", "15/06/2023", "130", "10/03/2025");
    const Prospetto p = prospettoAnni(campi,
                                      {{2023, "110"}, {2024, " "}},
                                      {{"30/06/2024", "115"}, {"31/01/2026", "1"}, {"x", "2"}},
                                      impostazioniItaliane(),
                                      2026);
    struct Attesa {
        int anno;
        std::optional<std::size_t> altra;
        bool ultima;
        std::string valore;
    };
    // The row for 30/06/2024 comes before the one that closes 2024. The index in altra counts the
    // other valuations from zero, and ultima marks the row holding the final amount, 130.
    const std::vector<Attesa> attese{{2023, std::nullopt, false, "110"},
                                     {2024, 0, false, "115"},
                                     {2024, std::nullopt, false, " "},
                                     {2025, 1, false, "1"},
                                     {2025, 2, false, "2"},
                                     {2025, std::nullopt, true, "130"}};
    // Stops here if the count differs, since the loop indexes both lists by the same r.
    ASSERT_EQ(p.righe.size(), attese.size());
    for (std::size_t r = 0; r < attese.size(); ++r) {
        EXPECT_EQ(p.righe[r].anno, attese[r].anno) << r;
        EXPECT_EQ(p.righe[r].altra, attese[r].altra) << r;
        EXPECT_EQ(p.righe[r].ultima, attese[r].ultima) << r;
        EXPECT_EQ(p.righe[r].valore, attese[r].valore) << r;
    }
    // This is the 2024 row, whose value is just a space.
    EXPECT_TRUE(p.righe[2].unita);
    // The row number is the place in the prospectus counted from 1, not the place in the list of
    // other valuations: 31/01/2026 is second there but sits in righe[3]. The unreadable "x" one
    // row below is not the one reported.
    EXPECT_EQ(p.errore, "Valutazione alla riga 4: la data è fuori dal periodo.");
    // A refused valuation leaves the rows in place, so the number in the message has something to
    // point to, but even rows before it get no figures.
    EXPECT_TRUE(p.righe[0].cifre.empty());
    EXPECT_TRUE(p.totale.empty());
}

TEST(ProspettoAnni, CampiCheNonSiCalcolanoNonDannoRighe)
{
    const Prospetto p =
        prospettoAnni(campiDi("", "01/01/2025", "110", "01/01/2026"), {}, {}, impostazioniItaliane(), 2026);
    // Unlike a refused valuation, a refused field leaves no rows at all, just the message with a
    // full stop added.
    EXPECT_TRUE(p.righe.empty());
    EXPECT_EQ(p.errore, "Inserire un importo nel campo Versamento iniziale.");
}

}  // namespace
}  // namespace morvela

// The breakdown: the labels' figures worked out by hand or Calcola's exact message, stretches that
// add up to the totals, and the money-weighted rate and the warnings without changing a result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "calcolo/calcolo.h"
#include "calcolo/dettaglio.h"
#include "calcolo/testidettaglio.h"
#include "tests/comune/impostazioniitaliane.h"
#include "tests/core/campidi.h"
#include "tests/core/messaggiodi.h"
#include "tests/core/riga.h"

namespace morvela {
namespace {

// Runs sets of input fields through calcolaDettaglio and compares the outcome with figures worked
// out by hand, refusal messages, sums and warnings. Many tests take the same path: campiDi builds
// the fields, dettaglioDi calculates under Italian settings with a constant year, and
// testiDettaglio turns the outcome into the texts to compare. Tables of cases derive from Riga and
// are named through nomeRiga, while two seeded random tests check sums and column widths over
// shapes that fixed cases would cover thinly.
int anno2026()
{
    return 2026;
}

Dettaglio dettaglioDi(const Campi& campi)
{
    return calcolaDettaglio(campi, impostazioniItaliane(), anno2026);
}

// A row's first initialiser, its name, fills the Riga base, since an aggregate's bases come before
// its own members. As nomeRiga feeds gtest's test names, names within one suite must be unique and
// made of letters, digits or underscores.
struct CasoEtichette : Riga {
    Campi campi;
    // The three labels' texts, worked out by hand; or the message the breakdown fails with.
    std::vector<std::string> etichette;
    // The text messaggioDi gives when nothing is thrown, so a row that leaves the message out
    // demands a successful calculation.
    const char* messaggio = "(accepted)";
};

class DettaglioMostraLeEtichette : public ::testing::TestWithParam<CasoEtichette> {};

// A row with labels must calculate and match; a row without them must fail with the exact message.
// In PeriodoNegativo, −365 days give a simple rate of 10 × 36500 ÷ (100 × −365) = −10 and a
// compound one of 1,1^(−1) × 100 − 100 = −9,0909…
TEST_P(DettaglioMostraLeEtichette, TestiOppureMessaggio)
{
    const CasoEtichette& c = GetParam();
    Dettaglio d;
    // The lambda fills d while messaggioDi catches any failure, so message and labels come from
    // one run. A mismatch stops the test before the labels are read.
    ASSERT_EQ(messaggioDi([&] { d = dettaglioDi(c.campi); }), c.messaggio);
    if (c.etichette.empty()) return;
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::vector<std::string>{d.periodo, d.semplice, d.composto}), c.etichette);
}

using Etichette = std::vector<std::string>;
// Where the period is a year of 365 days, the compound rate raises to the power 1 and repeats
// the period's figure.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    DettaglioMostraLeEtichette,
    ::testing::Values(
        CasoEtichette{"UnAnno", campiDi("100", "01/01/2025", "110", "01/01/2026"), Etichette{"10", "10", "10"}},
        // 366 days: no period figure; 10 × 36500 ÷ (100 × 366) = 9,972677595628415…
        CasoEtichette{"AnnoBisestile",
                      campiDi("100", "01/01/2024", "110", "01/01/2025"),
                      Etichette{"0", "9,97267759562842", "9,97135859341414"}},
        CasoEtichette{"PeriodoNegativo",
                      campiDi("100", "01/01/2026", "110", "01/01/2025"),
                      Etichette{"10", "-10", "-9,09090909090909"}},
        // Average capital 49,863 + 75,2055 = 125,0685; simple base (18200 + 27450) ÷ 1000.
        CasoEtichette{"VersamentoA182Giorni",
                      campiDi("100", "01/01/2025", "160", "01/01/2026", {"50"}, {"02/07/2025"}),
                      Etichette{"7,99561840111619", "7,99561883899233", "7,99561840111618"}},
        // Average capital 24,6575 + 52,7397 = 77,3972: 5 ÷ 77,3972 × 100; 5 × 36,5 ÷ 28,25.
        CasoEtichette{"Prelievo",
                      campiDi("100", "01/01/2025", "75", "01/01/2026", {"-30"}, {"01/04/2025"}),
                      Etichette{"6,46018202208865", "6,46017699115044", "6,46018202208865"}},
        CasoEtichette{
            "RigaVuotaChiudeLaLista",
            campiDi("100", "01/01/2025", "160", "01/01/2026", {"50", "", "70"}, {"02/07/2025", "", "01/09/2025"}),
            Etichette{"7,99561840111619", "7,99561883899233", "7,99561840111618"}},
        // Taken in line order, the middle stretch runs 184 days backwards: average capital
        // 66,5753 − 75,6164 + 150,9041 = 141,863, simple base (24300 − 27600 + 55080) ÷ 1000.
        CasoEtichette{"FuoriOrdine",
                      campiDi("100", "01/01/2025", "200", "01/01/2026", {"50", "30"}, {"01/09/2025", "01/03/2025"}),
                      Etichette{"14,0981087387127", "14,0981073773658", "14,0981087387127"}},
        // Half a year each side of noon: average capital 50 + 75, simple base 45,625.
        CasoEtichette{"GiorniFrazionari",
                      campiDi("100", "01/01/2025", "160", "01/01/2026", {"50"}, {"02/07/2025 12:00"}),
                      Etichette{"8", "8", "8"}},
        CasoEtichette{"DateUgualiFalliscono",
                      campiDi("100", "01/01/2025", "110", "01/01/2025"),
                      {},
                      "Floating point division by zero"},
        CasoEtichette{"CapitaleZeroFallisce",
                      campiDi("0,0", "01/01/2025", "110", "01/01/2026"),
                      {},
                      "Floating point division by zero"},
        CasoEtichette{"DataMovimentoMancanteFallisce",
                      campiDi("100", "01/01/2025", "110", "01/01/2026", {"5"}),
                      {},
                      "'' is not a valid date and time"},
        CasoEtichette{"InizialeVuotoFallisce",
                      campiDi("", "01/01/2025", "110", "01/01/2026"),
                      {},
                      "Inserire un importo nel campo Versamento iniziale"},
        CasoEtichette{"ImportoErratoFallisce",
                      campiDi("100", "01/01/2025", "11x", "01/01/2026"),
                      {},
                      "'11x' is not a valid floating point value"},
        CasoEtichette{"PotenzaTroppoGrandeFallisce",
                      campiDi("100", "01/01/2025", "1000", "02/01/2025"),
                      {},
                      "Floating point overflow"}),
    nomeRiga);

// Exact division of a scaled amount by 1000, rounded to the nearest ten-thousandth, ties to even.
std::int64_t millesimiAlPari(std::int64_t scalato)
{
    // Integer division truncates toward zero, so −1500 gives quotient −1 and remainder −500.
    std::int64_t quoto = scalato / 1000;
    std::int64_t resto = scalato % 1000;
    // Moves to the floor, with a remainder from 0 to 999, so that one rounding test serves both
    // signs: −1500 becomes −2 with remainder 500.
    if (resto < 0) {
        --quoto;
        resto += 1000;
    }
    // A tie goes up from an odd quotient and stays on an even one: 1500 gives 2, 2500 gives 2,
    // −2500 goes from −3 to −2. Comparing with != 0 matters, since −3 % 2 is −1.
    if (resto > 500 || (resto == 500 && quoto % 2 != 0)) ++quoto;
    return quoto;
}

// Generated field sets, most of them calculating and many failing in every way the fields can. On
// every one that calculates, the table of stretches must add up to the totals: the shares to the
// average capital, the days to the period, the movements to the capital paid in, and (with
// movements) the capital-days ÷ 1000 to the simple base. A stretch lost, doubled or noted with
// other figures than the ones weighed breaks one of the sums.
TEST(TrattiDelDettaglioACaso, SommanoAiTotaliSuMigliaiaDiCampiGenerati)
{
    // The fixed seed repeats the same run on a given toolchain. The standard fixes the engine's
    // sequence but not how the distributions map it, so another library may generate other field
    // sets; the checks must hold for those too.
    std::mt19937 caso(20261215);
    const auto scegli = [&](std::initializer_list<const char*> voci) {
        return std::string(*(voci.begin() + std::uniform_int_distribution<std::size_t>(0, voci.size() - 1)(caso)));
    };
    // One amount in ten comes from the odd texts and one in ten is a whole number that may be
    // negative; the rest are positive with decimals. Decimals are printed without leading zeros,
    // so 12 and 5 give 12,5 and not 12,0005.
    const auto importo = [&] {
        switch (std::uniform_int_distribution<int>(0, 9)(caso)) {
            case 0: return scegli({"", "0", "0,0", "-0", "abc", " ", "1E3", ",", "922337203685477", "-5"});
            case 1: return std::to_string(std::uniform_int_distribution<int>(-500, 500)(caso));
            default:
                return std::to_string(std::uniform_int_distribution<int>(1, 100000)(caso)) + "," +
                       std::to_string(std::uniform_int_distribution<int>(0, 9999)(caso));
        }
    };
    // About one date in 31 is an irregular text. In the others the day stops at 28, which exists
    // in each month, and one in ten carries 06:00, so that stretches can last a fraction of a day.
    const auto data = [&] {
        if (std::uniform_int_distribution<int>(0, 30)(caso) == 0)
            return scegli({"  /  /    ", "31/02/2025", "", "1/1"});
        char testo[24];
        std::snprintf(testo,
                      sizeof testo,
                      "%02d/%02d/%04d%s",
                      std::uniform_int_distribution<int>(1, 28)(caso),
                      std::uniform_int_distribution<int>(1, 12)(caso),
                      std::uniform_int_distribution<int>(2015, 2030)(caso),
                      std::uniform_int_distribution<int>(0, 9)(caso) ? "" : " 06:00");
        return std::string(testo);
    };
    int calcolati = 0;
    int conMovimenti = 0;
    for (int giro = 0; giro < 3000; ++giro) {
        Campi campi = campiDi(importo(), data(), importo(), data());
        const int movimenti = std::uniform_int_distribution<int>(0, 6)(caso);
        // Amount and date are appended together so that they stay on the same line. An amount
        // drawn empty closes the list, so the breakdown may count fewer movements than were added
        // here.
        for (int m = 0; m < movimenti; ++m) {
            campi.Mmovimento.push_back(importo());
            campi.Mdata.push_back(data());
        }
        SCOPED_TRACE("giro " + std::to_string(giro));
        Dettaglio d;
        // Without the stretches the run gathers the rate's flows alone: the same refusal, the same rate.
        Dettaglio senzaTratti;
        const std::string esito = messaggioDi([&] { d = dettaglioDi(campi); });
        // Both runs must end with the same message even when they refuse the fields, so this
        // comparison comes before the refused rounds are skipped.
        ASSERT_EQ(messaggioDi([&] {
                      senzaTratti =
                          calcolaDettaglio(campi, impostazioniItaliane(), anno2026, {}, Tasso::Calcola, Tratti::Ignora);
                  }),
                  esito);
        if (esito != "(accepted)") continue;
        EXPECT_TRUE(senzaTratti.tratti.empty());
        EXPECT_EQ(senzaTratti.tassoRendimento.esito, d.tassoRendimento.esito);
        // Compared without tolerance, although the rates are doubles: leaving out the stretches
        // must not change even the last bit.
        EXPECT_EQ(senzaTratti.tassoRendimento.tassi, d.tassoRendimento.tassi);
        EXPECT_STREQ(senzaTratti.tassoRendimento.motivo, d.tassoRendimento.motivo);
        ++calcolati;
        ASSERT_FALSE(d.tratti.empty());
        // Amounts are summed as scaled integers, so their totals must match exactly; the days are
        // doubles and get a tolerance instead.
        std::int64_t quote = 0, numeri = 0, versato = 0;
        double giorni = 0;
        for (const Tratto& t : d.tratti) {
            quote += t.quota.scalato;
            numeri += t.numeri.scalato;
            versato += t.movimento.scalato;
            giorni += t.giorni;
        }
        EXPECT_EQ(quote, d.capitalemedio.scalato);
        EXPECT_EQ(versato, d.capitaleversato.scalato);
        // capitaleMedio accumulates down the table, so its last value is the whole average
        // capital: 49,863 and then 125,0685 in the 182-day example below.
        EXPECT_EQ(d.tratti.back().capitaleMedio, d.capitalemedio);
        EXPECT_NEAR(giorni, d.giorni, 1e-6);
        // Without movements the simple base is the initial deposit, and the relation does not
        // apply: 100 held for 365 days gives 36500 ÷ 1000 = 36,5 against a base of 100.
        if (d.movimenti > 0) {
            ++conMovimenti;
            EXPECT_EQ(millesimiAlPari(numeri), d.basesemplice.scalato);
        }
        // EXPECT failures let the round finish and show which sums are off; returning here spares
        // the reports of the remaining rounds.
        if (HasFailure()) return;
    }
    // Both kinds of outcome must be well represented for the sums to mean something.
    EXPECT_GT(conMovimenti, 500);
    EXPECT_LT(calcolati, 2500);
}

// The window sizes each column by the row that righePiuLunghe names: it must be the first row
// whose written text is the longest, on figures of every shape (signs, decimals with trailing
// zeros, fractions of a day, line numbers of many digits).
TEST(TrattiDelDettaglioACaso, RighePiuLungheComeITestiScritti)
{
    std::mt19937 caso(20261217);
    const auto importo = [&] {
        // The number of digits is drawn first, then a value up to that power of ten. One uniform
        // draw over the full range would give almost nothing but long numbers and leave short
        // texts untested.
        const std::int64_t cifre = std::uniform_int_distribution<int>(0, 15)(caso);
        std::int64_t limite = 1;
        for (std::int64_t i = 0; i < cifre; ++i) limite *= 10;
        std::int64_t scalato = std::uniform_int_distribution<std::int64_t>(-limite, limite)(caso);
        // One in three loses its last two decimals, which makes trailing zeros frequent: 12345
        // becomes 12300, written 1,23.
        if (std::uniform_int_distribution<int>(0, 2)(caso) == 0) scalato -= scalato % 100;
        return TImporto{scalato};
    };
    const auto giorni = [&] {
        const double interi = std::uniform_int_distribution<int>(-40000, 40000)(caso);
        return std::uniform_int_distribution<int>(0, 5)(caso) ? interi : interi + 0.25;
    };
    for (int giro = 0; giro < 300; ++giro) {
        std::vector<Tratto> tratti;
        const int quanti = std::uniform_int_distribution<int>(1, 40)(caso);
        // The first stretch stands for the initial deposit and has no line; stretch r carries
        // movement index r − 1. The figures need not add up, because the test looks at the length
        // of their texts.
        for (int r = 0; r < quanti; ++r)
            tratti.push_back({.riga = r == 0 ? std::nullopt : std::optional<std::size_t>(r - 1),
                              .movimento = importo(),
                              .inizio = TDataGiorno{45000.0 + r},
                              .fine = TDataGiorno{45001.0 + r},
                              .giorni = giorni(),
                              .capitale = importo(),
                              .numeri = importo(),
                              .quota = importo(),
                              .capitaleMedio = importo()});
        // Makes line numbers long and not consecutive: the largest index, 38, can become 38 × 7 +
        // 100000 = 100266.
        const std::size_t salto = std::uniform_int_distribution<std::size_t>(0, 100000)(caso);
        const RigheTratti righe(tratti, impostazioniItaliane(), [salto](std::size_t m) { return m * 7 + salto; });
        std::vector<std::size_t> attese(9, 0);
        std::vector<std::size_t> byte(9, 0);
        for (std::size_t r = 0; r < righe.size(); ++r) {
            const std::vector<std::string> testi = righe[r];
            // A row must be strictly longer to replace the one noted, so a tie stays with the
            // first; row 0 starts each column. Lengths are counted in bytes, not in characters on
            // screen.
            for (std::size_t c = 0; c < testi.size(); ++c)
                if (r == 0 || testi[c].size() > byte[c]) {
                    byte[c] = testi[c].size();
                    attese[c] = r;
                }
        }
        SCOPED_TRACE("giro " + std::to_string(giro));
        ASSERT_EQ(righe.righePiuLunghe(), attese);
    }
    // A table without rows answers with an empty list, since nine zeros would name a row that does
    // not exist.
    EXPECT_TRUE(RigheTratti().righePiuLunghe().empty());
}

// First stretch: 100 × 182 = 18200 capital-days and a share of 18200 ÷ 365 = 49,863. Second: 150 ×
// 183 = 27450 and 27450 ÷ 365 = 75,2055. The last cell of a row is the running sum of the shares.
TEST(TrattiDelDettaglio, VersamentoA182Giorni)
{
    const Dettaglio d = dettaglioDi(campiDi("100", "01/01/2025", "160", "01/01/2026", {"50"}, {"02/07/2025"}));
    const TestiDettaglio t = testiDettaglio(d, impostazioniItaliane());
    ASSERT_EQ(t.tratti.size(), 2u);
    const std::vector<std::string> primo{
        "Versamento iniziale", "100", "01/01/2025", "02/07/2025", "182", "100", "18200", "49,863", "49,863"};
    const std::vector<std::string> secondo{
        "Movimento, riga 1", "50", "02/07/2025", "01/01/2026", "183", "150", "27450", "75,2055", "125,0685"};
    EXPECT_EQ(t.tratti[0], primo);
    EXPECT_EQ(t.tratti[1], secondo);
    // TImporto counts ten-thousandths, so 1500000 is the 100 plus the 50 paid in, and the base
    // 456500 below is 45,65.
    EXPECT_EQ(d.capitaleversato, TImporto{1500000});
    EXPECT_EQ(d.capitalemedio, TImporto{1250685});
    EXPECT_EQ(d.basesemplice, TImporto{456500});
    EXPECT_EQ(t.totali.back().second, "10");
    EXPECT_EQ(d.movimenti, 1u);
}

// A single stretch as long as the period has the entire deposit as its share: 100 × 365 ÷ 365 =
// 100.
TEST(TrattiDelDettaglio, SenzaMovimentiUnSoloTrattoConIlVersamento)
{
    const Dettaglio d = dettaglioDi(campiDi("100", "01/01/2025", "110", "01/01/2026"));
    const TestiDettaglio t = testiDettaglio(d, impostazioniItaliane());
    ASSERT_EQ(t.tratti.size(), 1u);
    const std::vector<std::string> unico{
        "Versamento iniziale", "100", "01/01/2025", "01/01/2026", "365", "100", "36500", "100", "100"};
    EXPECT_EQ(t.tratti[0], unico);
    EXPECT_EQ(t.risultati[1].formula, "(110 − 100) × 36500 ÷ (100 × 365) = 10");
}

// Over 730 days the period label reads 0, yet the cumulative return is worked out. Average capital
// is 100 × 365 ÷ 730 + 150 × 365 ÷ 730 = 125 and the simple base (36500 + 54750) ÷ 1000 = 91,25.
TEST(RisultatiDelDettaglio, RendimentoCumulatoMostratoDoveLEtichettaMostraZero)
{
    // 100 → 300 over two years with 50 added after one: the examples users check by hand.
    const Dettaglio d = dettaglioDi(campiDi("100", "01/01/2021", "300", "01/01/2023", {"50"}, {"01/01/2022"}));
    EXPECT_EQ(d.periodo, "0");
    EXPECT_EQ(d.rendimentoCumulato, "120");
    EXPECT_EQ(d.composto.substr(0, 5), "48,32");
    const TestiDettaglio t = testiDettaglio(d, impostazioniItaliane());
    EXPECT_EQ(t.risultati[0].formula, "(300 − 150) ÷ 125 × 100 = 120");
    EXPECT_EQ(t.risultati[1].formula, "(300 − 150) × 36,5 ÷ 91,25 = 60");
    // Money paid in counts as negative and the final value as positive, each discounted by its
    // days from the start date.
    EXPECT_EQ(t.risultati[4].formula, "−100 − 50 × (1 + r)^(−365 ÷ 365) + 300 × (1 + r)^(−730 ÷ 365) = 0");
    EXPECT_FALSE(t.risultati[0].nota.empty());
}

// One movement is written out in full, as in the test above, while five are folded into a single Σ
// term; the deposit and the final value keep their own figures.
TEST(RisultatiDelDettaglio, FormulaDelTassoRiassumeUnaListaLunga)
{
    const Dettaglio d = dettaglioDi(campiDi("100",
                                            "01/01/2021",
                                            "300",
                                            "01/01/2023",
                                            {"50", "-20", "10", "5", "-5"},
                                            {"01/02/2021", "01/03/2021", "01/04/2021", "01/05/2021", "01/06/2021"}));
    const TestiDettaglio t = testiDettaglio(d, impostazioniItaliane());
    EXPECT_EQ(t.risultati[4].formula, "−100 − Σ movimenti × (1 + r)^(−giorni ÷ 365) + 300 × (1 + r)^(−730 ÷ 365) = 0");
}

// With x = 1 + r the equation is 100x² + 50x = 300, solved by 1,5 (225 + 75) and by −2. A negative
// growth factor is no rate, so one solution remains.
TEST(TassoDiRendimento, CinquantaPerCentoSullEsempioSvolto)
{
    const Dettaglio d = dettaglioDi(campiDi("100", "01/01/2021", "300", "01/01/2023", {"50"}, {"01/01/2022"}));
    ASSERT_EQ(d.tassoRendimento.esito, TassoRendimento::Esito::Definito);
    EXPECT_NEAR(d.tassoRendimento.tassi[0], 50.0, 5e-9);
    EXPECT_EQ(testoTassoRendimento(d.tassoRendimento, impostazioniItaliane()), "50");
}

// A withdrawal is typed as a negative movement and becomes a positive flow. 100x² − 230x + 132 = 0
// gives both 1,1 and 1,2; the rates come in ascending order and the text lists them without
// choosing.
TEST(TassoDiRendimento, DueTassiQuandoIFlussiCambianoSegnoDueVolte)
{
    // −100, +230, −132: (1 + r) is 1,1 or 1,2.
    const Dettaglio d = dettaglioDi(campiDi("100", "01/01/2021", "-132", "01/01/2023", {"-230"}, {"01/01/2022"}));
    ASSERT_EQ(d.tassoRendimento.esito, TassoRendimento::Esito::PiuSoluzioni);
    ASSERT_EQ(d.tassoRendimento.tassi.size(), 2u);
    EXPECT_NEAR(d.tassoRendimento.tassi[0], 10.0, 1e-8);
    EXPECT_NEAR(d.tassoRendimento.tassi[1], 20.0, 1e-8);
    EXPECT_EQ(testoTassoRendimento(d.tassoRendimento, impostazioniItaliane()), "più soluzioni: 10 %; 20 %");
}

// 100x² − 220x + 121 is (10x − 11)², which reaches zero without changing sign, so a search for
// sign changes alone would find no rate here.
TEST(TassoDiRendimento, TassoDoppioDaiCampi)
{
    // −100, +220, −121: −(1 − 1,1·v)², one rate of 10 % where the value only touches zero.
    const Dettaglio d = dettaglioDi(campiDi("100", "01/01/2021", "-121", "01/01/2023", {"-220"}, {"01/01/2022"}));
    EXPECT_EQ(testoTassoRendimento(d.tassoRendimento, impostazioniItaliane()),
              "un solo tasso, 10 % (doppio), dove il valore dei flussi si annulla insieme alla sua pendenza");
}

// A flow is a day count and a signed amount, given directly without fields or parsing. tassi holds
// percentages in ascending order, and is empty where no rate is defined.
struct CasoTasso : Riga {
    std::vector<Flusso> flussi;
    TassoRendimento::Esito esito;
    std::vector<double> tassi;
};

class TassoDiRendimentoDeiFlussi : public ::testing::TestWithParam<CasoTasso> {};

TEST_P(TassoDiRendimentoDeiFlussi, TassiTrovati)
{
    const CasoTasso& c = GetParam();
    const TassoRendimento t = tassoDiRendimento(c.flussi);
    EXPECT_EQ(t.esito, c.esito);
    ASSERT_EQ(t.tassi.size(), c.tassi.size());
    // The tolerance is relative above 1 and absolute below, which covers an expected rate of 0.
    // Doubling in three weeks gives about 17 million per cent, where a fixed 1e-8 would be just a
    // few steps of a double.
    for (std::size_t i = 0; i < c.tassi.size(); ++i)
        EXPECT_NEAR(t.tassi[i], c.tassi[i], 1e-8 * std::max(1.0, std::abs(c.tassi[i])));
    if (c.esito == TassoRendimento::Esito::NonDefinito) {
        EXPECT_STRNE(t.motivo, "");
    }
}

// TreTassi has growth factors 1, 2 and 3: with 2, −1 + 6 ÷ 2 − 11 ÷ 4 + 6 ÷ 8 = 0. In
// CambiDiSegnoSenzaRadice the sign changes twice, yet 100x² − 50x + 100 has no real root. In
// SoloZeri any rate would satisfy the equation, so none is singled out.
INSTANTIATE_TEST_SUITE_P(
    Flussi,
    TassoDiRendimentoDeiFlussi,
    ::testing::Values(
        CasoTasso{"DieciPerCentoInUnAnno", {{0, -100}, {365, 110}}, TassoRendimento::Esito::Definito, {10}},
        CasoTasso{"PerditaDellaMeta", {{0, -100}, {730, 25}}, TassoRendimento::Esito::Definito, {-50}},
        CasoTasso{
            "FlussiDelloStessoGiornoUniti", {{0, -60}, {0, -40}, {365, 110}}, TassoRendimento::Esito::Definito, {10}},
        CasoTasso{"FlussiInQualsiasiOrdine", {{365, 110}, {0, -100}}, TassoRendimento::Esito::Definito, {10}},
        CasoTasso{"RaddoppioInTreSettimane",
                  {{0, -100}, {21, 200}},
                  TassoRendimento::Esito::Definito,
                  {(std::pow(2.0, 365.0 / 21) - 1) * 100}},
        CasoTasso{"SoloVersamenti", {{0, -100}, {365, -50}}, TassoRendimento::Esito::NonDefinito, {}},
        CasoTasso{
            "CambiDiSegnoSenzaRadice", {{0, -100}, {365, 50}, {730, -100}}, TassoRendimento::Esito::NonDefinito, {}},
        CasoTasso{"SoloZeri", {{0, 0}, {365, 0}}, TassoRendimento::Esito::NonDefinito, {}},
        CasoTasso{"TreTassi",
                  {{0, -1}, {365, 6}, {730, -11}, {1095, 6}},
                  TassoRendimento::Esito::PiuSoluzioni,
                  {0, 100, 200}}),
    nomeRiga);

struct CasoAvvertenza : Riga {
    Campi campi;
    std::vector<Avvertenza::Tipo> attese;
};

class Avvertenze : public ::testing::TestWithParam<CasoAvvertenza> {};

TEST_P(Avvertenze, EsattamenteQuestiTipi)
{
    const CasoAvvertenza& c = GetParam();
    // bcalcolaClick writes the labels into the fields it receives, so it gets a copy and the
    // breakdown reads the untouched originals.
    Campi perCalcola = c.campi;
    Calcolo(impostazioniItaliane(), anno2026).bcalcolaClick(perCalcola);
    const Dettaglio d = dettaglioDi(c.campi);
    std::vector<Avvertenza::Tipo> tipi;
    for (const Avvertenza& a : d.avvertenze) {
        tipi.push_back(a.tipo);
        EXPECT_FALSE(a.testo.empty());
    }
    // Vector equality makes the order, repetitions and surplus warnings count.
    EXPECT_EQ(tipi, c.attese);
    // A warning never changes a result.
    EXPECT_EQ(d.periodo, perCalcola.Label5);
    EXPECT_EQ(d.semplice, perCalcola.Label7);
    EXPECT_EQ(d.composto, perCalcola.Label8);
}

using T = Avvertenza::Tipo;
// A movement on the start date itself already counts as not after it. Amounts after an empty line
// raise two warnings, one for the unread lines and one for their dates. A period of −365 days is
// reported as negative but not also as short, while 21 days is short.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    Avvertenze,
    ::testing::Values(
        CasoAvvertenza{"NessunaPerUnAnnoSemplice", campiDi("100", "01/01/2025", "110", "01/01/2026"), {}},
        CasoAvvertenza{"RigheDopoQuellaVuota",
                       campiDi("100",
                               "01/01/2025",
                               "160",
                               "01/01/2026",
                               {"50", "", "70", "80"},
                               {"02/07/2025", "", "01/09/2025", "01/10/2025"}),
                       {T::RigheNonLette, T::DateSenzaImporto}},
        CasoAvvertenza{"PiuDateCheImporti",
                       campiDi("100", "01/01/2025", "160", "01/01/2026", {"50"}, {"02/07/2025", "01/09/2025"}),
                       {T::DateSenzaImporto}},
        CasoAvvertenza{"MovimentoAllaDataIniziale",
                       campiDi("100", "01/01/2025", "160", "01/01/2026", {"50"}, {"01/01/2025"}),
                       {T::MovimentiNonDopoInizio}},
        CasoAvvertenza{"MovimentoDopoLaDataFinale",
                       campiDi("100", "01/01/2025", "160", "01/01/2026", {"50"}, {"01/02/2026"}),
                       {T::MovimentiDopoFine}},
        CasoAvvertenza{"MovimentiFuoriOrdine",
                       campiDi("100", "01/01/2025", "200", "01/01/2026", {"50", "30"}, {"01/09/2025", "01/03/2025"}),
                       {T::MovimentiFuoriOrdine}},
        CasoAvvertenza{
            "CapitaleMedioNegativo", campiDi("-100", "01/01/2025", "-90", "01/01/2026"), {T::CapitaleMedioNonPositivo}},
        CasoAvvertenza{"DataFinalePrima", campiDi("100", "01/01/2026", "110", "01/01/2025"), {T::PeriodoNegativo}},
        CasoAvvertenza{"TreSettimane", campiDi("100", "01/01/2025", "110", "22/01/2025"), {T::PeriodoBreve}}),
    nomeRiga);

// The amounts 70 and 80 follow the empty line and their two dates have no amount read, hence 2 in
// both texts; the empty line itself is not counted.
TEST(TestiDelleAvvertenze, ContanoENominanoLeRighe)
{
    const Dettaglio d = dettaglioDi(campiDi("100",
                                            "01/01/2025",
                                            "160",
                                            "01/01/2026",
                                            {"50", "", "70", "80"},
                                            {"02/07/2025", "", "01/09/2025", "01/10/2025"}));
    ASSERT_EQ(d.avvertenze.size(), 2u);
    EXPECT_EQ(d.avvertenze[0].testo, "2 righe degli importi dopo la prima riga vuota non sono lette dal calcolo.");
    EXPECT_EQ(d.avvertenze[1].testo, "2 date senza un importo letto non entrano nel calcolo.");
    const Dettaglio fuori =
        dettaglioDi(campiDi("100", "01/01/2025", "200", "01/01/2026", {"50", "30"}, {"01/09/2025", "01/03/2025"}));
    EXPECT_EQ(fuori.avvertenze.at(0).testo,
              "Movimenti datati prima del movimento della riga precedente: riga 2. Il calcolo li prende nell'ordine "
              "delle righe, come sono.");
}

// Negative figures in a formula: bracketed where they are operands, and signed everywhere with the
// same "−" as the subtractions, so that "110 − -20" or "(−-365 ÷ 365)" never reach the reader;
// in the rate's equation a negative flow turns its "+" into "−" and a negative day count its exponent's sign.
struct CasoFormule : Riga {
    Campi campi;
    // Whole formulas, result included; periodo is checked twice, because results 0 and 3 show the
    // same one.
    std::string periodo, semplice, composto, tasso;
};

class FormuleConNumeriNegativi : public ::testing::TestWithParam<CasoFormule> {};

TEST_P(FormuleConNumeriNegativi, TraParentesiConUnSoloSegnoMeno)
{
    const CasoFormule& c = GetParam();
    const TestiDettaglio t = testiDettaglio(dettaglioDi(c.campi), impostazioniItaliane());
    EXPECT_EQ(t.risultati[0].formula, c.periodo);
    EXPECT_EQ(t.risultati[1].formula, c.semplice);
    EXPECT_EQ(t.risultati[2].formula, c.composto);
    EXPECT_EQ(t.risultati[3].formula, c.periodo);
    EXPECT_EQ(t.risultati[4].formula, c.tasso);
}

// In PrelievoOltreIlCapitale, 181 days at 100 and 184 at −50 give an average capital of 49,589 −
// 25,2055 = 24,3835 and a simple base of (18100 − 9200) ÷ 1000 = 8,9. The gain is −20 − (−50) =
// 30, so the return is positive although the final value is negative.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    FormuleConNumeriNegativi,
    ::testing::Values(CasoFormule{"CapitaleNegativo",
                                  campiDi("-100", "01/01/2025", "-90", "01/01/2026"),
                                  "((−90) − (−100)) ÷ (−100) × 100 = −10",
                                  "((−90) − (−100)) × 36500 ÷ ((−100) × 365) = −10",
                                  "(((−90) − (−100) + (−100)) ÷ (−100))^(365 ÷ 365) × 100 − 100 = −10",
                                  "100 − 90 × (1 + r)^(−365 ÷ 365) = 0"},
                      CasoFormule{"DataFinalePrima",
                                  campiDi("100", "01/01/2026", "110", "01/01/2025"),
                                  "(110 − 100) ÷ 100 × 100 = 10",
                                  "(110 − 100) × 36500 ÷ (100 × (−365)) = −10",
                                  "((110 − 100 + 100) ÷ 100)^(365 ÷ (−365)) × 100 − 100 = −9,09090909090909",
                                  "−100 + 110 × (1 + r)^(365 ÷ 365) = 0"},
                      CasoFormule{"PrelievoOltreIlCapitale",
                                  campiDi("100", "01/01/2025", "-20", "01/01/2026", {"-150"}, {"01/07/2025"}),
                                  "((−20) − (−50)) ÷ 24,3835 × 100 = 123,034018906228",
                                  "((−20) − (−50)) × 36,5 ÷ 8,9 = 123,033707865169",
                                  "(((−20) − (−50) + 24,3835) ÷ 24,3835)^(365 ÷ 365) × 100 − 100 = 123,034018906228",
                                  "−100 + 150 × (1 + r)^(−181 ÷ 365) − 20 × (1 + r)^(−365 ÷ 365) = 0"}),
    nomeRiga);

// Without movements the simple base is the initial deposit, not the table's capital-days ÷ 1000:
// its caption says so, and the formula weighs it by the days.
TEST(TotaliDelDettaglio, BaseSempliceDettaCiòCheÈ)
{
    const TestiDettaglio senza =
        testiDettaglio(dettaglioDi(campiDi("100", "01/01/2025", "110", "01/01/2026")), impostazioniItaliane());
    EXPECT_EQ(senza.totali[2], (Coppia{"Base semplice (versamento iniziale)", "100"}));
    EXPECT_EQ(senza.risultati[1].formula, "(110 − 100) × 36500 ÷ (100 × 365) = 10");
    const TestiDettaglio con = testiDettaglio(
        dettaglioDi(campiDi("100", "01/01/2025", "160", "01/01/2026", {"50"}, {"02/07/2025"})), impostazioniItaliane());
    EXPECT_EQ(con.totali[2], (Coppia{"Base semplice (numeri ÷ 1000)", "45,65"}));
}

}  // namespace
}  // namespace morvela

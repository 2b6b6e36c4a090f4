// The money-weighted rate must be honest: a bare number only where it is the one rate, every rate
// found where there are more (double, close, far out), and a plain word where more cannot be
// excluded or one cannot be shown. The expected rates were worked out apart, to 40 digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "calcolo/sommaesponenziale.h"
#include "calcolo/tassorendimento.h"
#include "calcolo/testidettaglio.h"
#include "tests/comune/impostazioniitaliane.h"
#include "tests/core/riga.h"

namespace morvela {
namespace {

using Esito = TassoRendimento::Esito;

struct CasoTasso : Riga {
    std::vector<Flusso> flussi;
    Esito esito;
    std::vector<double> tassi;
    std::vector<int> molteplicita;
    int oltreMassimo;
    int oltreMinimo;
    std::string testo;
};

class TassiDeiFlussi : public ::testing::TestWithParam<CasoTasso> {};

TEST_P(TassiDeiFlussi, TuttiITassiEQuantoSiPuoDirne)
{
    const CasoTasso& c = GetParam();
    const TassoRendimento t = tassoDiRendimento(c.flussi);
    EXPECT_EQ(t.esito, c.esito);
    ASSERT_EQ(t.tassi.size(), c.tassi.size());
    for (std::size_t i = 0; i < c.tassi.size(); ++i)
        EXPECT_NEAR(t.tassi[i], c.tassi[i], 1e-9 * std::max(1.0, std::abs(c.tassi[i]))) << "tasso " << i;
    EXPECT_EQ(t.molteplicita, c.molteplicita);
    EXPECT_EQ(t.oltreMassimo, c.oltreMassimo);
    EXPECT_EQ(t.oltreMinimo, c.oltreMinimo);
    EXPECT_EQ(testoTassoRendimento(t, impostazioniItaliane()), c.testo);
}

// A trillion in, back in yearly steps at 10 %, then two thousand daily movements of 2, −2, …, −1
// that leave the running sums from the last flow changing sign at every step: too many to
// isolate, and the scan finds two rates of the two thousand the bounds allow.
std::vector<Flusso> conMovimentiAlterni()
{
    std::vector<Flusso> flussi{{0, -1e12L}, {365, 1.1e11L}, {730, -1.21e11L}, {1095, 1.331e12L}};
    for (int i = 0; i < 2000; ++i) flussi.push_back({1096.0 + i, i % 2 == 0 ? 2.0L : -2.0L});
    flussi.back().importo = -1;
    return flussi;
}

const std::string pendenza = ", dove il valore dei flussi si annulla insieme alla sua pendenza";

INSTANTIATE_TEST_SUITE_P(Classi,
                         TassiDeiFlussi,
                         ::testing::Values(
                             // −, +, −, + flows, but the running sums change sign once: the rate is proven unique.
                             CasoTasso{"UnicoNonostanteICambiDiSegno",
                                       {{0, -1000}, {365, 110}, {730, -121}, {1095, 1331}},
                                       Esito::Definito,
                                       {10},
                                       {1},
                                       0,
                                       0,
                                       "10"},
                             CasoTasso{"NessunoPossibile",
                                       {{0, -100}, {365, 50}, {730, -100}},
                                       Esito::NonDefinito,
                                       {},
                                       {},
                                       0,
                                       0,
                                       "non definito: nessun tasso azzera i flussi"},
                             // −(1 − 1,1·v)²: the value touches zero at 10 % without crossing it.
                             CasoTasso{"TassoDoppio",
                                       {{0, -100}, {365, 220}, {730, -121}},
                                       Esito::PiuSoluzioni,
                                       {10},
                                       {2},
                                       0,
                                       0,
                                       "un solo tasso, 10 % (doppio)" + pendenza},
                             // (1 − v)³: three rates of zero in one.
                             CasoTasso{"TassoTriplo",
                                       {{0, -1}, {365, 3}, {730, -3}, {1095, 1}},
                                       Esito::PiuSoluzioni,
                                       {0},
                                       {3},
                                       0,
                                       0,
                                       "un solo tasso, 0 % (triplo)" + pendenza},
                             CasoTasso{"DueTassiVicini",
                                       {{0, -100000}, {365, 220010}, {730, -121011}},
                                       Esito::PiuSoluzioni,
                                       {10, 10.01},
                                       {1, 1},
                                       0,
                                       0,
                                       "più soluzioni: 10 %; 10,01 %"},
                             CasoTasso{"TreTassiDueVicini",
                                       {{0, -1000000}, {365, 3700100}, {730, -4510260}, {1095, 1815165}},
                                       Esito::PiuSoluzioni,
                                       {10, 10.01, 50},
                                       {1, 1, 1},
                                       0,
                                       0,
                                       "più soluzioni: 10 %; 10,01 %; 50 %"},
                             // Fifty years: the second rate is ln(1 + r) = 253 a year, 12650 over the period.
                             CasoTasso{"SecondoTassoSuUnPeriodoLungo",
                                       {{0, -1}, {1, 2}, {18250, -2}},
                                       Esito::PiuSoluzioni,
                                       {1.396102042360838, 7.515336264876266e111},
                                       {1, 1},
                                       0,
                                       0,
                                       "più soluzioni: 1,396102042 %; 7,515336265E+111 %"},
                             // The second rate is 10^1097 %.
                             CasoTasso{
                                 "SecondoTassoOltreIDouble",
                                 {{0, -1}, {1, 1000}, {365, -1000}},
                                 Esito::PiuSoluzioni,
                                 {0.1003755145169084},
                                 {1},
                                 1,
                                 0,
                                 "più soluzioni: 0,1003755145 %; un tasso troppo grande per essere rappresentato"},
                             // A hundred million back as one the next day: 1 + r is 10^−2920.
                             CasoTasso{"TassoVicinoAMenoCento",
                                       {{0, -100000000}, {1, 1}},
                                       Esito::PiuSoluzioni,
                                       {},
                                       {},
                                       0,
                                       1,
                                       "un tasso troppo vicino a −100 % per essere distinto"},
                             CasoTasso{"AltriNonEsclusi",
                                       conMovimentiAlterni(),
                                       Esito::Incompleto,
                                       {-99.74505990730403, 10.000000000028497},
                                       {1, 1},
                                       0,
                                       0,
                                       "trovati: -99,74505991 %; 10 %; altri tassi non si possono escludere"}),
                         nomeRiga);

int segno(long double x)
{
    return (x > 0) - (x < 0);
}

template <typename Iter>
int cambi(Iter inizio, Iter fine)
{
    int n = 0;
    int prima = 0;
    for (; inizio != fine; ++inizio) {
        if (*inizio == 0) continue;
        n += prima != 0 && segno(*inizio) != prima;
        prima = segno(*inizio);
    }
    return n;
}

// The bounds the quick path relies on, checked against every zero isolated on random flows: the
// zeros above x = 0 at most the sign changes of the sums from the first flow, those below at
// most those of the sums from the last. Where they allow one a side, the quick path must report
// exactly the isolated zeros.
TEST(SommeProgressive, LimitanoITassiSopraESottoZero)
{
    std::mt19937 caso(20260101);
    std::uniform_int_distribution<int> quanti(2, 7);
    std::uniform_int_distribution<int> giorno(1, 3000);
    std::uniform_int_distribution<int> importo(-1000, 1000);
    for (int prova = 0; prova < 3000; ++prova) {
        std::vector<long double> giorni{0};
        const int n = quanti(caso);
        while (static_cast<int>(giorni.size()) < n) giorni.push_back(giorni.back() + giorno(caso));
        std::vector<long double> importi;
        std::vector<Flusso> flussi;
        for (const long double g : giorni) {
            int c = 0;
            while (c == 0) c = importo(caso);
            importi.push_back(c);
            flussi.push_back({static_cast<double>(g), static_cast<long double>(c)});
        }
        std::vector<long double> dalPrimo;
        std::vector<long double> dallUltimo(importi.size());
        long double s = 0;
        for (const long double c : importi) dalPrimo.push_back(s += c);
        s = 0;
        for (std::size_t i = importi.size(); i-- > 0;) dallUltimo[i] = s += importi[i];

        const SommaEsponenziale f(giorni, importi);
        const std::vector<Zero> zeri = zeriDi(f);
        int sopra = 0;
        int sotto = 0;
        for (const Zero& z : zeri) {
            (z.x > 0 ? sopra : sotto) += z.x == 0 ? 0 : z.molteplicita;
            const SommaEsponenziale::Valore v = f(z.x);
            EXPECT_LE(std::fabs(v.somma), 1e3L * v.errore) << "prova " << prova;
        }
        const int limiteSopra = cambi(dalPrimo.begin(), dalPrimo.end());
        const int limiteSotto = cambi(dallUltimo.rbegin(), dallUltimo.rend());
        EXPECT_LE(sopra, limiteSopra) << "prova " << prova;
        EXPECT_LE(sotto, limiteSotto) << "prova " << prova;
        if (limiteSopra > 1 || limiteSotto > 1 || dalPrimo.back() == 0) continue;

        const TassoRendimento t = tassoDiRendimento(flussi);
        std::vector<double> attesi;
        for (const Zero& z : zeri) {
            const double r = static_cast<double>(std::expm1(z.x) * 100);
            if (std::isfinite(r) && r > -100) attesi.push_back(r);
        }
        ASSERT_EQ(t.tassi.size(), attesi.size()) << "prova " << prova;
        for (std::size_t i = 0; i < attesi.size(); ++i)
            EXPECT_NEAR(t.tassi[i], attesi[i], 1e-9 * std::max(1.0, std::fabs(attesi[i]))) << "prova " << prova;
    }
}

}  // namespace
}  // namespace morvela

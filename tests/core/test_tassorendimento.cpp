// The money-weighted rate must be honest: a bare number only where it is the one rate, every rate
// found where there are more (double, close, far out), and a plain word where more cannot be
// excluded or one cannot be shown. The expected rates were worked out apart, to 40 digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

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
                             // The running sums allow two rates above zero, −100 + 230·v − 140·v² has none.
                             CasoTasso{"NessunoDopoLaRicerca",
                                       {{0, -100}, {365, 230}, {730, -140}},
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

// The flows' value at x = ln(1 + r), times exp(x·t) of the first flow for x ≥ 0, of the last
// below (a positive factor that keeps every term finite), and the sum of the terms' sizes.
std::pair<long double, long double> valore(const std::vector<Flusso>& flussi, long double x)
{
    const long double t0 = (x >= 0 ? flussi.front().giorni : flussi.back().giorni) / 365.0L;
    long double somma = 0;
    long double moduli = 0;
    for (const Flusso& f : flussi) {
        const long double termine = f.importo * std::exp(-x * (f.giorni / 365.0L - t0));
        somma += termine;
        moduli += std::fabs(termine);
    }
    return {somma, moduli};
}

// On random flows: the sign changes a fine scan sees above and below a rate of zero never exceed
// the sign changes of the running sums from the first and from the last flow (the bounds that
// let one rate a side stand proven); the rates reported include every one the scan sees, stay
// within the same bounds, and each zeroes the flows.
TEST(SommeProgressive, LimitanoITassiSopraESottoZero)
{
    std::vector<long double> griglia;
    for (int i = -2000; i <= 2000; ++i) griglia.push_back(std::sinh(i * std::asinh(5000.0L) / 2000));

    std::mt19937 caso(20260101);
    std::uniform_int_distribution<int> quanti(2, 7);
    std::uniform_int_distribution<int> giorno(1, 3000);
    std::uniform_int_distribution<int> importo(-1000, 1000);
    for (int prova = 0; prova < 400; ++prova) {
        std::vector<Flusso> flussi{{0, 0}};
        const int n = quanti(caso);
        while (static_cast<int>(flussi.size()) < n) flussi.push_back({flussi.back().giorni + giorno(caso), 0});
        for (Flusso& f : flussi)
            while (f.importo == 0) f.importo = importo(caso);
        std::vector<long double> somme;
        long double s = 0;
        for (const Flusso& f : flussi) somme.push_back(s += f.importo);
        const int limiteSopra = cambi(somme.begin(), somme.end());
        somme.clear();
        s = 0;
        for (auto f = flussi.rbegin(); f != flussi.rend(); ++f) somme.push_back(s += f->importo);
        const int limiteSotto = cambi(somme.begin(), somme.end());

        int visteSopra = 0;
        int visteSotto = 0;
        for (std::size_t i = 1; i < griglia.size(); ++i)
            if (segno(valore(flussi, griglia[i - 1]).first) * segno(valore(flussi, griglia[i]).first) < 0)
                ++(griglia[i] > 0 ? visteSopra : visteSotto);
        EXPECT_LE(visteSopra, limiteSopra) << "prova " << prova;
        EXPECT_LE(visteSotto, limiteSotto) << "prova " << prova;

        const TassoRendimento t = tassoDiRendimento(flussi);
        int sopra = t.oltreMassimo;
        int sotto = t.oltreMinimo;
        for (std::size_t i = 0; i < t.tassi.size(); ++i) {
            (t.tassi[i] > 0 ? sopra : sotto) += t.tassi[i] == 0 ? 0 : t.molteplicita[i];
            const auto [somma, moduli] = valore(flussi, std::log1p(static_cast<long double>(t.tassi[i]) / 100));
            EXPECT_LE(std::fabs(somma), 1e-9L * moduli) << "prova " << prova << ", tasso " << t.tassi[i];
        }
        EXPECT_GE(sopra, visteSopra) << "prova " << prova;
        EXPECT_GE(sotto, visteSotto) << "prova " << prova;
        EXPECT_LE(sopra, limiteSopra) << "prova " << prova;
        EXPECT_LE(sotto, limiteSotto) << "prova " << prova;
    }
}

}  // namespace
}  // namespace morvela

// The power function: exact corner cases, agreement with the exact power, and the faults it
// leaves in the status flags for its caller.
#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <cfenv>
#include <cmath>
#include <limits>
#include <utility>

#include "math387/potenzareale.h"
#include "tests/core/riga.h"

using morvela::nomeRiga;
using morvela::PotenzaReale;
using morvela::Riga;

namespace {

struct CasoPotenza : Riga {
    double base;
    double esponente;
};

class PotenzaContro : public ::testing::TestWithParam<CasoPotenza> {};

// The rounding of y·log2(x) grows with the size of the exponent it produces: the relative
// tolerance is a few extended ulps times (1 + |y·log2 x|). The reference is the power at 50
// digits, not the C library's powl: MinGW-w64's is off by a hundred ulps where glibc's is not.
TEST_P(PotenzaContro, ConcordaConLaPotenzaEsatta)
{
    const auto& c = GetParam();
    using Preciso = boost::multiprecision::cpp_bin_float_50;
    const auto atteso = static_cast<long double>(pow(Preciso(c.base), Preciso(c.esponente)));
    std::feclearexcept(FE_ALL_EXCEPT);
    const long double risultato = PotenzaReale(c.base, c.esponente);
    const long double t = std::fabs(c.esponente * std::log2(static_cast<long double>(c.base)));
    const long double tolleranza = 4 * std::numeric_limits<long double>::epsilon() * (1 + t) * std::fabs(atteso);
    EXPECT_LE(std::fabs(risultato - atteso), tolleranza);
    EXPECT_FALSE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW));
}

INSTANTIATE_TEST_SUITE_P(Potenze,
                         PotenzaContro,
                         ::testing::Values(CasoPotenza{"AnnoBisestile", 1.1, 365.0 / 366.0},
                                           CasoPotenza{"EsponenteNegativo", 1.1, -1.0},
                                           CasoPotenza{"RadiceQuadrata", 2.0, 0.5},
                                           CasoPotenza{"BaseMinoreDiUno", 0.75, 12.5},
                                           CasoPotenza{"UnGiorno", 1.0001, 365.0},
                                           CasoPotenza{"EsponenteGrande", 1.5, 1000.0}),
                         nomeRiga);

TEST(PotenzaReale, CasiLimiteEsatti)
{
    for (double esponente : {0.5, 365.0, -1.0, 1e6, 0.0}) EXPECT_EQ(PotenzaReale(1.0, esponente), 1.0L) << esponente;
    for (double base : {1.1, 0.5, 1.0799565409, 3.0, 135.0685 / 125.0685})
        EXPECT_EQ(PotenzaReale(base, 1.0), static_cast<long double>(base)) << base;
    // Far from 1 the logarithm's rounding shows in extended, not once the
    // result is stored as a double.
    for (double base : {1e-5, 12345.678, 1e-300, 1e300})
        EXPECT_EQ(static_cast<double>(PotenzaReale(base, 1.0)), base) << base;
    EXPECT_EQ(PotenzaReale(2.0, 10.0), 1024.0L);
    EXPECT_EQ(PotenzaReale(2.0, -3.0), 0.125L);
}

// The tests that raise flags clear them afterwards, even when an assertion fails.
class PotenzaRealeFlag : public ::testing::Test {
protected:
    void SetUp() override { std::feclearexcept(FE_ALL_EXCEPT); }
    void TearDown() override { std::feclearexcept(FE_ALL_EXCEPT); }
};

TEST_F(PotenzaRealeFlag, LasciaIGuastiNeiFlagDiStato)
{
    PotenzaReale(0.0, 365.0);
    EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
    EXPECT_FALSE(std::fetestexcept(FE_INVALID)) << "the zero base must flag only its own fault";

    std::feclearexcept(FE_ALL_EXCEPT);
    PotenzaReale(-0.5, 365.0);
    EXPECT_TRUE(std::fetestexcept(FE_INVALID));

    std::feclearexcept(FE_ALL_EXCEPT);
    const long double enorme = PotenzaReale(10.0, 1e300);
    EXPECT_TRUE(std::fetestexcept(FE_OVERFLOW));
    EXPECT_TRUE(std::isinf(enorme));

    // Underflow is no fault: the result just vanishes.
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(PotenzaReale(0.1, 1e6), 0.0L);
    EXPECT_FALSE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW));
}

// A fault the caller left flagged must not pass for one of the call's own (which would stop it
// after the logarithm), and must still be flagged when the call returns.
TEST_F(PotenzaRealeFlag, IgnoraEConservaIFlagDelChiamante)
{
    const std::pair<const char*, int> vecchi[] = {{"invalid", FE_INVALID},
                                                  {"divbyzero", FE_DIVBYZERO},
                                                  {"overflow", FE_OVERFLOW},
                                                  {"underflow", FE_UNDERFLOW},
                                                  {"inexact", FE_INEXACT}};
    for (const auto& [nome, vecchio] : vecchi) {
        SCOPED_TRACE(nome);
        std::feclearexcept(FE_ALL_EXCEPT);
        std::feraiseexcept(vecchio);
        EXPECT_EQ(PotenzaReale(2.0, 10.0), 1024.0L);
        EXPECT_EQ(PotenzaReale(2.0, -3.0), 0.125L);
        EXPECT_NE(std::fetestexcept(vecchio), 0);
    }
}

TEST_F(PotenzaRealeFlag, AggiungeIlSuoGuastoAiFlagDelChiamante)
{
    std::feraiseexcept(FE_OVERFLOW);
    PotenzaReale(0.0, 365.0);
    EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), FE_DIVBYZERO | FE_OVERFLOW);
}

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
// Both units' control words: a trap left unmasked would end the program at the next division
// by zero anywhere, the drawing's included. Their status bits are left out.
TEST_F(PotenzaRealeFlag, RipristinaLeParoleDiControllo)
{
    const auto controlli = [] {
        unsigned short x87;
        unsigned int sse;
        asm volatile("fnstcw %0" : "=m"(x87));
        asm volatile("stmxcsr %0" : "=m"(sse));
        return std::pair{x87, sse & ~0x3Fu};
    };
    const auto prima = controlli();
    PotenzaReale(1.1, 2.5);
    EXPECT_EQ(controlli(), prima);
    std::feraiseexcept(FE_INEXACT);
    PotenzaReale(0.0, 365.0);
    EXPECT_EQ(controlli(), prima);
}
#endif

}  // namespace

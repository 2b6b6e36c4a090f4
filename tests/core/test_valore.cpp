// TValore: the kind and rounding of each operation the formulas use, the faults it turns into
// errors, the numeric comparison with text, and the text shown in the result labels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>

#include "calcolo/errore.h"
#include "calcolo/valore.h"
#include "tests/comune/impostazioniitaliane.h"
#include "tests/core/messaggiodi.h"
#include "tests/core/riga.h"

namespace morvela {
namespace {

// Checks TValore through tables of deferred operations and a few direct tests. Each table row
// carries a lambda, so the arithmetic runs inside the test body: one fixture compares the kind and
// content of the result, the other hands the uncalled lambda to messaggioDi and compares the
// message. The remaining tests cover underflow, conversion to and from amounts, ordering against
// text, and display text under two locales. Amounts are built here from their scaled integer, with
// 10000 units to one, so 25000 stands for 2.5.
TImporto importo(std::int64_t scalato)
{
    return TImporto{scalato};
}

struct CasoOperazione : Riga {
    std::function<TValore()> operazione;
    // The kind is part of the expectation: TValore(2.0) and an amount of the same size are
    // different results.
    TValore atteso;
};

class Operazioni : public ::testing::TestWithParam<CasoOperazione> {};

TEST_P(Operazioni, DannoIlTipoEIlValoreDellaTabella)
{
    const auto& c = GetParam();
    const TValore risultato = c.operazione();
    // Comparing the variants already fails when the alternatives differ; the separate index check
    // makes the report say that the kind was wrong, not the number. Doubles are compared exactly,
    // so a result one ulp away fails.
    EXPECT_EQ(risultato.contenuto().index(), c.atteso.contenuto().index()) << "kind";
    EXPECT_EQ(risultato.contenuto(), c.atteso.contenuto());
}

// The int32_t selects the integer alternative, which the mixed integer and double rows need.
// Having static storage, it is usable in the lambdas without a capture.
const TValore cento = std::int32_t{100};

// Ties go to the even unit: 5 × 0.5 = 2.5 gives 2, 7 × 0.5 = 3.5 gives 4, and -2.5 gives -2. The
// sum that reaches 2^63 - 1 must not pass through a double, whose 53 bits would round it to 2^63.
// Subtracting 100 from 110.00000000000001 is exact, so the one ulp gained by the product stays
// visible in 10.000000000000014.
INSTANTIATE_TEST_SUITE_P(
    Tabella,
    Operazioni,
    ::testing::Values(
        // 1.1 × 100 is 110.00000000000000888 exactly: rounded to double it is one ulp above 110.
        CasoOperazione{"DoublePerIntero", [] { return TValore(1.1) * cento; }, TValore(110.00000000000001)},
        CasoOperazione{
            "DoubleMenoIntero", [] { return TValore(110.00000000000001) - cento; }, TValore(10.000000000000014)},
        // 366 ÷ 365 = 1.0027397260273972602…; the nearest double is 1.0027397260273973600…
        CasoOperazione{"DoubleDivisoIntero",
                       [] { return TValore(366.0) / TValore(std::int32_t{365}); },
                       TValore(1.0027397260273974)},
        // 1 ÷ 1.0027397260273973600… = 0.9972677595628414308…
        CasoOperazione{"InteroDivisoDouble",
                       [] { return TValore(std::int32_t{1}) / TValore(1.0027397260273974); },
                       TValore(0.9972677595628414)},
        CasoOperazione{"ImportoPiuImportoEsatto",
                       [] { return TValore(importo(1)) + TValore(importo(9223372036854775806)); },
                       TValore(importo(9223372036854775807))},
        CasoOperazione{
            "ImportoPerDoubleArrotondaAlPari", [] { return TValore(importo(5)) * TValore(0.5); }, TValore(importo(2))},
        CasoOperazione{"ImportoPerDoubleArrotondaAlPariInSu",
                       [] { return TValore(importo(7)) * TValore(0.5); },
                       TValore(importo(4))},
        CasoOperazione{
            "ImportoNegativoPerDouble", [] { return TValore(importo(-5)) * TValore(0.5); }, TValore(importo(-2))},
        CasoOperazione{
            "ImportoDivisoDouble", [] { return TValore(importo(10000)) / TValore(3.0); }, TValore(importo(3333))},
        CasoOperazione{"ImportoDivisoIntero",
                       [] { return TValore(importo(456500000)) / TValore(std::int32_t{1000}); },
                       TValore(importo(456500))},
        // Whole amounts still give a plain ratio, never an amount.
        CasoOperazione{
            "ImportoDivisoImporto", [] { return TValore(importo(2000000)) / TValore(importo(1000000)); }, TValore(2.0)},
        CasoOperazione{
            "DataMenoData", [] { return TValore(TDataGiorno{46022}) - TValore(TDataGiorno{45657}); }, TValore(365.0)}),
    nomeRiga);

struct CasoGuasto : Riga {
    std::function<TValore()> operazione;
    const char* messaggio;
};

class Guasti : public ::testing::TestWithParam<CasoGuasto> {};

TEST_P(Guasti, DiventanoErroriColMessaggioPerLUtente)
{
    const auto& c = GetParam();
    EXPECT_EQ(messaggioDi(c.operazione), c.messaggio);
}

// A nonzero amount over zero and zero over zero give different messages. 1e308 × 100 passes the
// largest double, about 1.8e308, and is an overflow, while a result too big for the 64-bit amount
// is an invalid operation: 1e15 becomes 1e19 units, above 9.22e18. That last row wraps the amount
// in a TValore to fit the lambda's return type.
INSTANTIATE_TEST_SUITE_P(
    Tabella,
    Guasti,
    ::testing::Values(CasoGuasto{"ImportoDivisoZero",
                                 [] { return TValore(importo(1)) / TValore(importo(0)); },
                                 "Floating point division by zero"},
                      CasoGuasto{"ZeroDivisoZero",
                                 [] { return TValore(importo(0)) / TValore(importo(0)); },
                                 "Invalid floating point operation"},
                      CasoGuasto{"ImportoDivisoDoubleZero",
                                 [] { return TValore(importo(1)) / TValore(0.0); },
                                 "Floating point division by zero"},
                      CasoGuasto{
                          "DoubleTroppoGrande", [] { return TValore(1e308) * cento; }, "Floating point overflow"},
                      CasoGuasto{"SommaFuoriScala",
                                 [] { return TValore(importo(9223372036854775807)) + TValore(importo(1)); },
                                 "Invalid floating point operation"},
                      CasoGuasto{"ProdottoFuoriScala",
                                 [] { return TValore(importo(9223372036854775807)) * TValore(2.0); },
                                 "Invalid floating point operation"},
                      CasoGuasto{"DoubleInImportoFuoriScala",
                                 [] { return TValore(TValore(1e15).aImporto()); },
                                 "Invalid floating point operation"}),
    nomeRiga);

TEST(TValore, UnderflowNonEUnGuasto)
{
    // 1e-313 lies below the smallest normal double, about 2.2e-308, yet is still representable as
    // a denormal, so it must come back nonzero and without an error.
    const double denormale = std::get<double>((TValore(1e-310) / TValore(std::int32_t{1000})).contenuto());
    EXPECT_GT(denormale, 0.0);
    EXPECT_LT(denormale, std::numeric_limits<double>::min());
    // 1e-326 is less than half the smallest denormal, about 4.9e-324, so it rounds to zero, again
    // without an error.
    EXPECT_EQ(std::get<double>((TValore(1e-320) / TValore(std::int32_t{1000000})).contenuto()), 0.0);
}

TEST(TValore, ConverteInImportoArrotondandoAlPari)
{
    EXPECT_EQ(TValore(2.5).aImporto(), importo(25000));
    EXPECT_EQ(TValore(std::int32_t{-3}).aImporto(), importo(-30000));
    // An amount is already scaled and passes through unchanged; scaling it again would give
    // 1230000.
    EXPECT_EQ(TValore(importo(123)).aImporto(), importo(123));
    EXPECT_DOUBLE_EQ(TValore(importo(1234567)).aReale(), 123.4567);
}

TEST(TValore, ConfrontaNumeriConIlTestoDiUnIntero)
{
    const TValore trecentosessantasei(std::string("366"));
    EXPECT_TRUE(minore(TValore(365.0), trecentosessantasei));
    EXPECT_FALSE(minore(TValore(366.0), trecentosessantasei));
    EXPECT_TRUE(minore(TValore(-365.0), trecentosessantasei));
    // Rounding the number to an integer before comparing would make this 366 and the answer false.
    EXPECT_TRUE(minore(TValore(365.999), trecentosessantasei));
    // Truncation toward zero would turn -0.5 into 0 and lose the order.
    EXPECT_TRUE(minore(TValore(-0.5), TValore(std::string("0"))));
    EXPECT_FALSE(minore(TValore(0.0), TValore(std::string("0"))));
    // Negative zero equals zero, so a test of the sign bit alone would answer wrongly.
    EXPECT_FALSE(minore(TValore(-0.0), TValore(std::string("0"))));
    // The formulas compare with no other text: anything but a whole number is a programming error.
    EXPECT_THROW(minore(TValore(365.5), TValore(std::string("365,75"))), std::logic_error);
    EXPECT_THROW(minore(TValore(365.5), TValore(std::string(""))), std::logic_error);
}

struct CasoTesto : Riga {
    double valore;
    const char* punto;
    const char* virgola;
};

class TestoRisultato : public ::testing::TestWithParam<CasoTesto> {};

TEST_P(TestoRisultato, QuindiciCifreSignificativeNelLocale)
{
    const auto& c = GetParam();
    // Default settings write a decimal point, which is what the punto column expects.
    const Impostazioni americane;
    const Impostazioni italiane = impostazioniItaliane();
    EXPECT_EQ(valoreATesto(TValore(c.valore), americane), c.punto);
    EXPECT_EQ(valoreATesto(TValore(c.valore), italiane), c.virgola);
}

// Rounding to 15 digits hides the noise of binary arithmetic: 10.000000000000014 shows as 10. A
// 15-digit integer stays plain, while one of 16 digits takes an exponent and loses its last digit
// to rounding. Exponents have at least two digits, negative zero drops its sign, and no thousands
// separator appears in either locale.
INSTANTIATE_TEST_SUITE_P(
    Tabella,
    TestoRisultato,
    ::testing::Values(CasoTesto{"Intero", 10, "10", "10"},
                      CasoTesto{"OttoUlpSopraDieci", 10.000000000000014, "10", "10"},
                      CasoTesto{"Decimale", 9.972677595628415, "9.97267759562842", "9,97267759562842"},
                      CasoTesto{"Negativo", -9.090909090909093, "-9.09090909090909", "-9,09090909090909"},
                      CasoTesto{"ZeroNegativo", -0.0, "0", "0"},
                      CasoTesto{"Piccolo", 0.00001, "1E-05", "1E-05"},
                      CasoTesto{"Grande", 1.5e20, "1.5E+20", "1,5E+20"},
                      CasoTesto{"QuindiciCifre", 123456789012345.0, "123456789012345", "123456789012345"},
                      CasoTesto{"SediciCifre", 1234567890123456.0, "1.23456789012346E+15", "1,23456789012346E+15"},
                      CasoTesto{"MenoCento", -100, "-100", "-100"}),
    nomeRiga);

}  // namespace
}  // namespace morvela

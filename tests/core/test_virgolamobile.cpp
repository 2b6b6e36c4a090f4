// Rounding an extended value to a 64-bit integer: ties to even on both sides of the range where
// the quick rounding gives way to the checked one, and the ends of the range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "calcolo/virgolamobile.h"
#include "tests/core/messaggiodi.h"
#include "tests/core/riga.h"

namespace morvela {
namespace {

constexpr long double due62 = 4611686018427387904.0L;
constexpr long double due63 = 9223372036854775808.0L;

// No value means the rounding must refuse with "Invalid floating point operation".
struct CasoIntero : Riga {
    long double valore;
    std::optional<std::int64_t> intero;
};

class ArrotondamentoAInt64 : public ::testing::TestWithParam<CasoIntero> {};

TEST_P(ArrotondamentoAInt64, AlPariOppureOperazioneNonValida)
{
    const CasoIntero& caso = GetParam();
    azzeraEccezioni();
    if (caso.intero) {
        EXPECT_EQ(aIntero64(caso.valore), *caso.intero);
        return;
    }
    EXPECT_EQ(messaggioDi([&] { aIntero64(caso.valore); }), "Invalid floating point operation");
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    ArrotondamentoAInt64,
    ::testing::Values(CasoIntero{"DueEMezzoVersoIlBasso", 2.5L, 2},
                      CasoIntero{"TreEMezzoVersoLAlto", 3.5L, 4},
                      CasoIntero{"MenoMezzoAZero", -0.5L, 0},
                      CasoIntero{"MenoDueEMezzo", -2.5L, -2},
                      CasoIntero{"AppenaSottoLaMeta", 0.4999999999L, 0},
                      CasoIntero{"AppenaSopraLaMeta", 1.5000000001L, 2},
                      CasoIntero{"MetaAppenaSotto2Alla62", due62 - 0.5L, 4611686018427387904},
                      CasoIntero{"MetaAppenaSopra2Alla62", due62 + 1.5L, 4611686018427387906},
                      CasoIntero{"Meno2Alla62", -due62, -4611686018427387904},
                      CasoIntero{"IlPiuGrandeInt64", due63 - 1, std::numeric_limits<std::int64_t>::max()},
                      CasoIntero{"MetaArrotondataSuA2Alla63", due63 - 0.5L, std::nullopt},
                      CasoIntero{"IlPiuPiccoloInt64", -due63, std::numeric_limits<std::int64_t>::min()},
                      CasoIntero{"SottoLIntervallo", -due63 - 1, std::nullopt},
                      CasoIntero{"NonUnNumero", std::numeric_limits<long double>::quiet_NaN(), std::nullopt},
                      CasoIntero{"Infinito", std::numeric_limits<long double>::infinity(), std::nullopt}),
    nomeRiga);

}  // namespace
}  // namespace morvela

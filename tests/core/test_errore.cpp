// The full stop the error display adds, decided on the message's last byte.
#include <gtest/gtest.h>

#include <string>

#include "calcolo/errore.h"
#include "tests/core/riga.h"

namespace morvela {
namespace {

// Feeds messages to testoErrore and compares the whole text returned, with the stop added or the
// message unchanged.
struct CasoPunto : Riga {
    std::string messaggio;
    std::string testo;
};

class TestoErrore : public ::testing::TestWithParam<CasoPunto> {};

TEST_P(TestoErrore, PuntoFinaleSoloDopoUnCarattereDiCodiceMaggiore)
{
    EXPECT_EQ(testoErrore(GetParam().messaggio), GetParam().testo);
}

// The stop is added when the last byte is above '.', code 46: '/' is 47 and gets one, '-' is 45
// and does not. Bytes count as unsigned, so the accented letter's final 0xA8 is above it too. An
// empty message stays empty, and the explicit length 3 keeps the NUL in the string.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    TestoErrore,
    ::testing::Values(CasoPunto{"Lettera", "Inserire una data valida", "Inserire una data valida."},
                      CasoPunto{"Cifra", "maggiore di 0", "maggiore di 0."},
                      CasoPunto{"BarraAppenaSopraIlPunto", "a/", "a/."},
                      CasoPunto{"LetteraAccentataInUtf8", "\xC3\xA8", "\xC3\xA8."},
                      CasoPunto{"GiaUnPunto", "Fine.", "Fine."},
                      CasoPunto{"ParentesiChiusa", "(x)", "(x)"},
                      CasoPunto{"Apostrofo", "'abc'", "'abc'"},
                      CasoPunto{"TrattinoAppenaSottoIlPunto", "a-", "a-"},
                      CasoPunto{"SpazioFinale", "a ", "a "},
                      CasoPunto{"NulInFondo", std::string("'a\0", 3), std::string("'a\0", 3)},
                      CasoPunto{"Vuoto", "", ""}),
    nomeRiga);

}  // namespace
}  // namespace morvela

// The full stop the error display adds, decided on the message's last byte.
#include <gtest/gtest.h>

#include <string>

#include "calcolo/errore.h"
#include "tests/core/riga.h"

namespace morvela {
namespace {

struct CasoPunto : Riga {
    std::string messaggio;
    std::string testo;
};

class ErrorText : public ::testing::TestWithParam<CasoPunto> {};

TEST_P(ErrorText, FullStopOnlyAfterACharacterAboveIt) {
    EXPECT_EQ(testoErrore(GetParam().messaggio), GetParam().testo);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorText,
    ::testing::Values(CasoPunto{"Letter", "Inserire una data valida", "Inserire una data valida."},
                      CasoPunto{"Digit", "maggiore di 0", "maggiore di 0."},
                      CasoPunto{"SlashJustAboveTheStop", "a/", "a/."},
                      CasoPunto{"AccentedLetterInUtf8", "\xC3\xA8", "\xC3\xA8."},
                      CasoPunto{"AlreadyAStop", "Fine.", "Fine."},
                      CasoPunto{"ClosingParenthesis", "(x)", "(x)"},
                      CasoPunto{"Apostrophe", "'abc'", "'abc'"},
                      CasoPunto{"HyphenJustBelowTheStop", "a-", "a-"},
                      CasoPunto{"TrailingBlank", "a ", "a "},
                      CasoPunto{"NulAtTheEnd", std::string("'a\0", 3), std::string("'a\0", 3)},
                      CasoPunto{"Empty", "", ""}),
    nomeRiga);

}  // namespace
}  // namespace morvela

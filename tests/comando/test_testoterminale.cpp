// What the program echoes to a terminal: control characters and bytes that are not UTF-8
// escaped, printable text kept, and refused texts quoted in short without cutting a character.
#include <gtest/gtest.h>

#include <string>

#include "comando/testoterminale.h"
#include "tests/core/riga.h"

namespace morvela::comando {
namespace {

using namespace std::string_literals;

// Two tables and one plain test pin down how text is made ready for display. A table row pairs an
// input with the exact bytes expected, and the name it inherits from Riga labels it in the output;
// perTerminale and accorcia are each run over their own table. The last test gives whole messages
// to citazioneAccorciata and builds the expected cuts from caratteriCitati, so they follow that
// constant if it changes.
struct CasoTesto : Riga {
    std::string testo;
    std::string atteso;
};

class PerTerminale : public ::testing::TestWithParam<CasoTesto> {};

TEST_P(PerTerminale, Escape)
{
    EXPECT_EQ(perTerminale(GetParam().testo), GetParam().atteso);
}

// Some literals are split because a hex escape takes in all the hex digits after it: without the
// break, \x85 followed by b would read as one longer escape. The s suffix keeps the NUL inside the
// string, where a plain literal would end at it.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    PerTerminale,
    ::testing::Values(
        CasoTesto{"TestoStampabileComeE", "conti 2025.txt: l'importo è 5 €", "conti 2025.txt: l'importo è 5 €"},
        CasoTesto{"FineRigaTabulazioneCr", "a\nb\tc\rd", "a\\nb\\tc\\rd"},
        CasoTesto{"EscapeDelTerminaleEDel", "\x1b[31mrosso\x7f", "\\x1b[31mrosso\\x7f"},
        CasoTesto{"Nul",
                  "1\0"s
                  "0",
                  "1\\x000"},
        CasoTesto{"ControlliC1",
                  "a\xC2\x85"
                  "b\xC2\x9B"
                  "c\xC2\xA0",
                  "a\\u0085b\\u009bc\xC2\xA0"},
        CasoTesto{"ByteLatin1", "citt\xE0", "citt\\xe0"},
        CasoTesto{"SequenzaTroncataInFondo", "a\xE2\x82", "a\\xe2\\x82"},
        CasoTesto{"FormaTroppoLunga", "\xC0\xAF\xE0\x80\xAF", "\\xc0\\xaf\\xe0\\x80\\xaf"},
        CasoTesto{"Surrogato", "\xED\xA0\x80", "\\xed\\xa0\\x80"},
        CasoTesto{"OltreU10FFFF", "\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        CasoTesto{"QuattroByteValidi", "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
        CasoTesto{"ContinuazioneIsolata", "\x80x", "\\x80x"}),
    nomeRiga);

struct CasoAccorcia : Riga {
    std::string testo;
    std::size_t massimo;
    std::string atteso;
};

class Accorcia : public ::testing::TestWithParam<CasoAccorcia> {};

TEST_P(Accorcia, AlPiuMassimoCaratteri)
{
    EXPECT_EQ(accorcia(GetParam().testo, GetParam().massimo), GetParam().atteso);
}

// The ellipsis comes on top of massimo: "abcd" with 3 becomes three letters plus "…". An emoji of
// four bytes counts as one character, and so does a lone invalid byte.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    Accorcia,
    ::testing::Values(CasoAccorcia{"Vuoto", "", 3, ""},
                      CasoAccorcia{"LungoQuantoIlMassimo", "abc", 3, "abc"},
                      CasoAccorcia{"UnoDiTroppo", "abcd", 3, "abc…"},
                      CasoAccorcia{"CaratteriNonByte", "èèèè", 3, "èèè…"},
                      CasoAccorcia{"ByteNonUtf8UnoPerCarattere", "\xFF\xFE\xFD\xFC", 2, "\xFF\xFE…"},
                      CasoAccorcia{"SequenzaNonTagliata", "ab\xF0\x9F\x98\x80z", 3, "ab\xF0\x9F\x98\x80…"}),
    nomeRiga);

TEST(CitazioneAccorciata, SoloIlTestoTraVirgolette)
{
    const std::string lungo(100, '7');
    EXPECT_EQ(citazioneAccorciata("'" + lungo + "' is not a valid floating point value"),
              "'" + std::string(caratteriCitati, '7') + "…' is not a valid floating point value");
    // The refused text may hold quotes; the message's words after it are kept whole.
    EXPECT_EQ(citazioneAccorciata("'l'anno' is not a valid date and time"), "'l'anno' is not a valid date and time");
    // The inner quote is the last character that fits, with "yy" beyond it: taking it for the
    // closing one would leave the text uncut.
    const std::string conVirgolette = std::string(caratteriCitati - 1, 'x') + "'yy";
    EXPECT_EQ(citazioneAccorciata("'" + conVirgolette + "' is not a valid date and time"),
              "'" + std::string(caratteriCitati - 1, 'x') + "'…' is not a valid date and time");
    // A message that does not start with a quotation is left alone, apostrophes and all.
    EXPECT_EQ(citazioneAccorciata("Inserire un importo nel campo Montante finale"),
              "Inserire un importo nel campo Montante finale");
    // A quote that opens and never closes comes back unchanged.
    EXPECT_EQ(citazioneAccorciata("'"), "'");
}

}  // namespace
}  // namespace morvela::comando

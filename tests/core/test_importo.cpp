// Tests of the amount parse and the amount-to-text conversion: grammar, rounding to four
// decimals ties to even, the 64-bit limits, exponents, the text form and the round trip.
#include "calcolo/importo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "calcolo/errore.h"
#include "tests/core/messaggiodi.h"
#include "tests/core/riga.h"

namespace morvela {
namespace {

// Drives parseImporto and importoATesto through tables of texts and scaled values, where an amount
// is a 64-bit count of ten-thousandths. Each reading row gives a text, a decimal separator and
// either the expected count or nothing, meaning a refusal with the exact message; one test body
// serves the five tables. Writing has a table of its own, and a last suite joins the two
// directions by reading back what was written. The settings are built per case, so no state passes
// between tests.
constexpr std::int64_t massimo = std::numeric_limits<std::int64_t>::max();
// Its magnitude is one more than massimo's, so negative amounts reach …5808 where positive ones
// stop at …5807.
constexpr std::int64_t minimo = std::numeric_limits<std::int64_t>::min();

// The Arabic decimal separator: two bytes in UTF-8.
const std::string separatoreArabo = "\xD9\xAB";

Impostazioni conSeparatore(const std::string& separatore)
{
    // The other settings keep their defaults; the separator is the one that these tests vary.
    Impostazioni impostazioni;
    impostazioni.separatoreDecimale = separatore;
    return impostazioni;
}

std::string messaggio(const std::string& testo)
{
    // The text is quoted as typed, with its blanks, so a message built from a trimmed copy would
    // not match.
    return "'" + testo + "' is not a valid floating point value";
}

// One typed text and what it must read as; no value means the parse must refuse it.
struct CasoLettura : Riga {
    std::string testo;
    std::string separatore;
    std::optional<std::int64_t> scalato;
};

class LetturaImporto : public testing::TestWithParam<CasoLettura> {};

TEST_P(LetturaImporto, LeggeOppureRifiutaConIlMessaggio)
{
    const CasoLettura& caso = GetParam();
    const Impostazioni impostazioni = conSeparatore(caso.separatore);
    // Tests whether a value is present, not whether it differs from zero: a row expecting 0 holds
    // a value and takes this branch, and std::nullopt alone leads to the refusal below.
    if (caso.scalato) {
        EXPECT_EQ(parseImporto(caso.testo, impostazioni).scalato, *caso.scalato);
        return;
    }
    // A text accepted by mistake fails here as well, because messaggioDi then returns its text for
    // success instead of the refusal.
    EXPECT_EQ(messaggioDi([&] { parseImporto(caso.testo, impostazioni); }), messaggio(caso.testo));
}

// Spaces around the number are skipped, also before the sign. A separator with no digits reads as
// zero, even after a sign, and digits may be missing on either side of it. Leading zeros do not
// count toward the limit. The separator is a string, so it may take more than one byte.
INSTANTIATE_TEST_SUITE_P(Accettati,
                         LetturaImporto,
                         testing::Values(CasoLettura{"VirgolaDecimale", "12,5", ",", 125000},
                                         CasoLettura{"SpaziPrimaEDopo", "   12,5  ", ",", 125000},
                                         CasoLettura{"PiuDavanti", "+7", ",", 70000},
                                         CasoLettura{"MenoDavanti", "-250,5", ",", -2505000},
                                         CasoLettura{"SpaziPrimaDelSegno", "  -3", ",", -30000},
                                         CasoLettura{"DecimaliTuttiZero", "1000,00", ",", 10000000},
                                         CasoLettura{"SeparatoreDaSolo", ",", ",", 0},
                                         CasoLettura{"SegnoESeparatore", "-,", ",", 0},
                                         CasoLettura{"SoloDecimali", ",5", ",", 5000},
                                         CasoLettura{"SeparatoreInFondo", "5,", ",", 50000},
                                         CasoLettura{"ZeriDavanti", "0000000000000000000000007", ",", 70000},
                                         CasoLettura{"MenoZero", "-0", ",", 0},
                                         CasoLettura{"QuattroDecimali", "1,2345", ",", 12345},
                                         CasoLettura{"PuntoAmericano", "12.5", ".", 125000},
                                         CasoLettura{"PuntoDaSolo", ".", ".", 0},
                                         CasoLettura{"SeparatoreDiDueByte", "12\u066B5", separatoreArabo, 125000}),
                         nomeRiga);

// A sign alone is refused, unlike a separator alone. Spaces are tolerated at the ends but not
// after the sign or between digits, and a tab is refused even at the ends. Grouping marks are not
// accepted, so 1.000,00 fails. A separator of two bytes must match in full; its first byte alone
// is an error.
INSTANTIATE_TEST_SUITE_P(
    Rifiutati,
    LetturaImporto,
    testing::Values(CasoLettura{"Vuoto", "", ",", std::nullopt},
                    CasoLettura{"UnoSpazio", " ", ",", std::nullopt},
                    CasoLettura{"SoloMeno", "-", ",", std::nullopt},
                    CasoLettura{"SoloPiu", "+", ",", std::nullopt},
                    CasoLettura{"SpazioDopoIlSegno", "- 5", ",", std::nullopt},
                    CasoLettura{"DueNumeri", "5 5", ",", std::nullopt},
                    CasoLettura{"DueSegni", "+-5", ",", std::nullopt},
                    CasoLettura{"RaggruppamentoItaliano", "1.000,00", ",", std::nullopt},
                    CasoLettura{"PuntoConVirgola", "12.5", ",", std::nullopt},
                    CasoLettura{"VirgolaConPunto", "12,5", ".", std::nullopt},
                    CasoLettura{"RaggruppamentoAmericano", "1,000.00", ".", std::nullopt},
                    CasoLettura{"DueSeparatori", "1,2,3", ",", std::nullopt},
                    CasoLettura{"EuroDavanti", "€5", ",", std::nullopt},
                    CasoLettura{"DollaroDavanti", "$5", ".", std::nullopt},
                    CasoLettura{"TabulazioneDavanti", "\t5", ",", std::nullopt},
                    CasoLettura{"TabulazioneInFondo", "5\t", ",", std::nullopt},
                    CasoLettura{"Esadecimale", "0x10", ",", std::nullopt},
                    CasoLettura{"Infinito", "inf", ",", std::nullopt},
                    CasoLettura{"CifraNonAscii", "\xEF\xBC\x95", ",", std::nullopt},
                    // Half the separator, then "\x35", the digit 5 (a plain 5 would join the escape).
                    CasoLettura{"MetaSeparatoreDiDueByte", "12\xD9\x35", separatoreArabo, std::nullopt},
                    CasoLettura{"VirgolaConSeparatoreDiDueByte", "12,5", separatoreArabo, std::nullopt}),
    nomeRiga);

// The fifth decimal and those after it decide the rounding. 1000,00015 is 10000001,5
// ten-thousandths and goes to the even 10000002, while 0,00025 is 2,5 and goes to 2. A nonzero
// digit far to the right breaks the tie, so the tail cannot be cut off early:
// 0,000050000000000000001 gives 1. The exponent applies first, as 25E-5 is again 2,5.
INSTANTIATE_TEST_SUITE_P(PariPiuVicino,
                         LetturaImporto,
                         testing::Values(CasoLettura{"MetaSuPariRestaGiu", "1000,00005", ",", 10000000},
                                         CasoLettura{"MetaSuDispariVaSu", "1000,00015", ",", 10000002},
                                         CasoLettura{"MetaSuDueRestaGiu", "0,00025", ",", 2},
                                         CasoLettura{"MetaSuTreVaSu", "0,00035", ",", 4},
                                         CasoLettura{"MetaNegativaVersoZero", "-0,00005", ",", 0},
                                         CasoLettura{"MetaNegativaSuDispari", "-0,00015", ",", -2},
                                         CasoLettura{
                                             "SopraLaMetaPerUnaCifraLontana", "0,000050000000000000001", ",", 1},
                                         CasoLettura{"SottoLaMeta", "0,0000499999999", ",", 0},
                                         CasoLettura{"RiportoNegliInteri", "9,99995", ",", 100000},
                                         CasoLettura{"MetaDopoUnoSpostamento", "25E-5", ",", 2},
                                         CasoLettura{"MetaConIlPunto", "0.00015", ".", 2}),
                         nomeRiga);

// The limit applies to the rounded value. 922337203685477,58074 rounds down to the maximum and
// passes, but …58075 is a tie on the odd 5807, goes to 5808 and is refused. On the negative side
// …58085 is a tie on the even 5808 and stays on the minimum. Sixteen nines scaled by 10000 take
// twenty digits, more than even an unsigned 64-bit integer holds.
INSTANTIATE_TEST_SUITE_P(
    Limiti,
    LetturaImporto,
    testing::Values(CasoLettura{"IlPiuGrande", "922337203685477,5807", ",", massimo},
                    CasoLettura{"UnoOltreIlPiuGrande", "922337203685477,5808", ",", std::nullopt},
                    CasoLettura{"IlPiuPiccolo", "-922337203685477,5808", ",", minimo},
                    CasoLettura{"UnoOltreIlPiuPiccolo", "-922337203685477,5809", ",", std::nullopt},
                    CasoLettura{"ArrotondatoGiuNelLimite", "922337203685477,58074", ",", massimo},
                    CasoLettura{"ArrotondatoSuOltreIlLimite", "922337203685477,58075", ",", std::nullopt},
                    CasoLettura{"MetaPariSulPiuPiccolo", "-922337203685477,58085", ",", minimo},
                    CasoLettura{"SopraLaMetaOltreIlPiuPiccolo", "-922337203685477,58086", ",", std::nullopt},
                    CasoLettura{"VentiCifreScalate", "9999999999999999", ",", std::nullopt},
                    CasoLettura{"MoltissimeCifre", "123456789012345678901234567890", ",", std::nullopt}),
    nomeRiga);

// 1E14 becomes 10^18 ten-thousandths and fits, while 1E15 would be 10^19 and does not. An exponent
// without digits counts as zero, so 5E is 5. Exponents too large for an integer type must still
// give the right answer: a refusal for a nonzero number, 0 for a zero mantissa, and 0 when they
// are negative. The mantissa may cancel the exponent, as 1 in the 22nd decimal does with E22.
INSTANTIATE_TEST_SUITE_P(
    Esponenti,
    LetturaImporto,
    testing::Values(CasoLettura{"Maiuscolo", "1E3", ",", 10000000},
                    CasoLettura{"Minuscolo", "1e3", ",", 10000000},
                    CasoLettura{"ConPiu", "1E+3", ",", 10000000},
                    CasoLettura{"Negativo", "1E-3", ",", 10},
                    CasoLettura{"SottoIlDecimoDiMillesimo", "6E-5", ",", 1},
                    CasoLettura{"ConDecimali", "12,5E1", ",", 1250000},
                    CasoLettura{"DecimaliCompensati", "0,0000000000000000000001E22", ",", 10000},
                    CasoLettura{"SenzaCifre", "5E", ",", 50000},
                    CasoLettura{"SoloSegno", "5E-", ",", 50000},
                    CasoLettura{"SeparatoreEdEsponente", ",E7", ",", 0},
                    CasoLettura{"SpaziInFondo", "5E2  ", ",", 5000000},
                    CasoLettura{"AlLimite", "1E14", ",", 1'000'000'000'000'000'000},
                    CasoLettura{"OltreIlLimite", "1E15", ",", std::nullopt},
                    CasoLettura{"Enorme", "1E999999999999999", ",", std::nullopt},
                    CasoLettura{"OltreOgniIntero", "1E99999999999999999999999999", ",", std::nullopt},
                    CasoLettura{"ZeroConEsponenteEnorme", "0E99999", ",", 0},
                    CasoLettura{"ZeroConEsponenteOltreOgniIntero", "0E99999999999999999999999999", ",", 0},
                    CasoLettura{"NegativoEnorme", "1E-99999", ",", 0},
                    CasoLettura{"NegativoOltreOgniIntero", "-1E-99999999999999999999999999", ",", 0},
                    CasoLettura{"SenzaMantissa", "E5", ",", std::nullopt},
                    CasoLettura{"DueEsponenti", "5E3E3", ",", std::nullopt},
                    CasoLettura{"DecimaliNellEsponente", "5E3,5", ",", std::nullopt},
                    CasoLettura{"SpazioPrimaDellEsponente", "5 E3", ",", std::nullopt},
                    CasoLettura{"SpazioNellEsponente", "5E 3", ",", std::nullopt}),
    nomeRiga);

TEST(LetturaImportoSpeciale, ByteNulloRifiutato)
{
    const Impostazioni italiane = conSeparatore(",");
    // The explicit length 2 keeps the NUL in the string; built from the bare literal it would be
    // just 5 and be accepted.
    EXPECT_THROW(parseImporto(std::string("5\0", 2), italiane), Errore);
    // what() stops at the NUL; the message the window shows must quote the text whole.
    const std::string testo(
        "\0"
        "5",
        2);
    // Both sides hold the NUL inside the quotes, and std::string compares by length, so a message
    // cut at it would fail. The literal is split in two because \05 would be a single octal
    // escape.
    EXPECT_EQ(messaggioDi([&] { parseImporto(testo, italiane); }), messaggio(testo));
}

// Texts of a hundred thousand characters must be read through, not rejected by length.
TEST(LetturaImportoSpeciale, TestiDiCentomilaCaratteri)
{
    const Impostazioni italiane = conSeparatore(",");
    const std::string zeri(99998, '0');
    // The digit 1 is the 99998th decimal: 99997 zeros remain after substr(1), and E99998 brings it
    // back to exactly 1, or 10000 ten-thousandths.
    EXPECT_EQ(parseImporto("0," + zeri.substr(1) + "1E99998", italiane).scalato, 10000);
    // The mirror case, where 99998 zeros after the 1 are cancelled by the negative exponent.
    EXPECT_EQ(parseImporto("1" + zeri + "E-99998", italiane).scalato, 10000);
    EXPECT_EQ(parseImporto(zeri + zeri, italiane).scalato, 0);
    EXPECT_EQ(parseImporto(std::string(50000, ' ') + "5" + std::string(50000, ' '), italiane).scalato, 50000);
    // Here the exponent itself has a hundred thousand digits: negative it sinks the amount to 0,
    // positive it is refused on the next line.
    EXPECT_EQ(parseImporto("1E-" + std::string(100000, '9'), italiane).scalato, 0);
    EXPECT_THROW(parseImporto("1E" + std::string(100000, '9'), italiane), Errore);
    EXPECT_THROW(parseImporto(std::string(100000, '9'), italiane), Errore);
    EXPECT_THROW(parseImporto(std::string(100000, ' '), italiane), Errore);
}

struct CasoTesto : Riga {
    std::int64_t scalato;
    std::string separatore;
    std::string testo;
};

class TestoImporto : public testing::TestWithParam<CasoTesto> {};

TEST_P(TestoImporto, FormaFissaSenzaZeriInFondo)
{
    const CasoTesto& caso = GetParam();
    EXPECT_EQ(importoATesto(TImporto{caso.scalato}, conSeparatore(caso.separatore)), caso.testo);
}

// With −1 the integer part is 0, so the sign cannot come from the quotient, which has none: the
// text must still be -0,0001. The minimum has no positive counterpart in 64 bits, so negating it
// before writing would overflow. Zeros inside the decimals stay, as in 0,05, while those at the
// end go.
INSTANTIATE_TEST_SUITE_P(Forme,
                         TestoImporto,
                         testing::Values(CasoTesto{"UnDecimale", 125000, ",", "12,5"},
                                         CasoTesto{"ZeroDavantiAiDecimali", 500, ",", "0,05"},
                                         CasoTesto{"Intero", 1000000, ",", "100"},
                                         CasoTesto{"Negativo", -2505000, ",", "-250,5"},
                                         CasoTesto{"Zero", 0, ",", "0"},
                                         CasoTesto{"IlPiuPiccoloPositivo", 1, ",", "0,0001"},
                                         CasoTesto{"IlPiuPiccoloNegativo", -1, ",", "-0,0001"},
                                         CasoTesto{"QuattroDecimali", 12345, ",", "1,2345"},
                                         CasoTesto{"NegativoIntero", -10000, ",", "-1"},
                                         CasoTesto{"IlPiuGrande", massimo, ",", "922337203685477,5807"},
                                         CasoTesto{"IlPiuPiccolo", minimo, ",", "-922337203685477,5808"},
                                         CasoTesto{"PuntoAmericano", 125000, ".", "12.5"},
                                         CasoTesto{"SeparatoreDiDueByte", 125000, separatoreArabo, "12\u066B5"}),
                         nomeRiga);

struct CasoAndataRitorno : Riga {
    std::int64_t scalato;
};

class AndataRitorno : public testing::TestWithParam<CasoAndataRitorno> {};

// Four decimals express any scaled value exactly, so writing and reading back involves no rounding
// and must return the same integer, including at both 64-bit limits.
TEST_P(AndataRitorno, IlTestoRileggeLoStessoImporto)
{
    const TImporto importo{GetParam().scalato};
    // Writing and reading share the separator within a round; the two-byte one checks that neither
    // side assumes a single character.
    for (const std::string& separatore : {std::string(","), std::string("."), separatoreArabo}) {
        const Impostazioni impostazioni = conSeparatore(separatore);
        EXPECT_EQ(parseImporto(importoATesto(importo, impostazioni), impostazioni), importo)
            << "separator " << separatore;
    }
}

// 10203 is written 1,0203 and would come back different if the inner zero were lost. The
// neighbours of the two limits catch an error of one unit there.
INSTANTIATE_TEST_SUITE_P(Valori,
                         AndataRitorno,
                         testing::Values(CasoAndataRitorno{"Zero", 0},
                                         CasoAndataRitorno{"UnDecimoDiMillesimo", 1},
                                         CasoAndataRitorno{"MenoUnDecimoDiMillesimo", -1},
                                         CasoAndataRitorno{"Centesimi", 500},
                                         CasoAndataRitorno{"QuattroDecimali", 12345},
                                         CasoAndataRitorno{"Intero", 10000000},
                                         CasoAndataRitorno{"Negativo", -2505000},
                                         CasoAndataRitorno{"DecimaliConZeroInterno", 10203},
                                         CasoAndataRitorno{"IlPiuGrande", massimo},
                                         CasoAndataRitorno{"IlPiuPiccolo", minimo},
                                         CasoAndataRitorno{"UnoSottoIlPiuGrande", massimo - 1},
                                         CasoAndataRitorno{"UnoSopraIlPiuPiccolo", minimo + 1}),
                         nomeRiga);

}  // namespace
}  // namespace morvela

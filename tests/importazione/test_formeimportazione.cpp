// The pieces of an export one at a time: amounts in every form banks write them, dates in their
// three orders, the encodings and the separator.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "documento/importazione/codifica.h"
#include "documento/importazione/formadata.h"
#include "documento/importazione/formanumero.h"
#include "documento/importazione/tabella.h"
#include "tests/core/riga.h"

namespace morvela {
namespace {

// An amount read exactly: the expected value is the count of ten-thousandths.
struct CasoNumero : Riga {
    std::string testo;
    FormaNumero forma;
    std::optional<std::int64_t> scalato;  // nothing: refused
};

class Numeri : public ::testing::TestWithParam<CasoNumero> {};

// Refusal and value are checked apart, so a row that must be refused fails on a wrong reading as
// surely as a readable one fails on none.
TEST_P(Numeri, LettiEsattamenteORifiutati)
{
    const CasoNumero& caso = GetParam();
    const std::optional<TImporto> letto = leggiNumero(caso.testo, caso.forma);
    // Must be an ASSERT: it ends the test on a mismatch, so the optionals below are dereferenced
    // only when both hold a value.
    ASSERT_EQ(letto.has_value(), caso.scalato.has_value());
    if (letto) {
        // Compared as integers, with no tolerance: 0,1 has to be 1000 ten-thousandths exactly.
        EXPECT_EQ(letto->scalato, *caso.scalato);
    }
}

// The form is named after its decimal mark; the other mark then groups thousands, so 1.234,56 goes
// with virgola and 1,234.56 with punto.
constexpr auto virgola = FormaNumero::VirgolaDecimale;
constexpr auto punto = FormaNumero::PuntoDecimale;

// In each row the inner braces fill the Riga base and nomeRiga makes the test's name, which
// googletest wants unique and free of spaces or punctuation. Amounts are scaled by 10,000, so
// 1.234,56 is 12345600. Half a unit, 0,00005, gives 0 and not 1. The largest amount is the top of
// a signed 64-bit integer, and one unit more is refused instead of wrapping. Groups must have
// three digits after a first one of at most three, and a sign may be given only once, whether by
// minus or by parentheses.
INSTANTIATE_TEST_SUITE_P(
    FormeDelleBanche,
    Numeri,
    ::testing::Values(CasoNumero{{"italiano_raggruppato"}, "1.234,56", virgola, 12345600},
                      CasoNumero{{"americano_raggruppato"}, "1,234.56", punto, 12345600},
                      CasoNumero{{"senza_gruppi_col_punto"}, "1234.56", punto, 12345600},
                      CasoNumero{{"meno_davanti"}, "-1.234,56", virgola, -12345600},
                      CasoNumero{{"meno_dietro"}, "1.234,56-", virgola, -12345600},
                      CasoNumero{{"parentesi"}, "(1.234,56)", virgola, -12345600},
                      CasoNumero{{"simbolo_euro_davanti"}, "\u20AC 1.234,56", virgola, 12345600},
                      CasoNumero{{"piu_e_codice_dietro"}, "+1.234,56 EUR", virgola, 12345600},
                      CasoNumero{{"codice_davanti_poi_segno"}, "EUR -2,5", virgola, -25000},
                      CasoNumero{{"parentesi_attorno_al_dollaro"}, "($2.50)", punto, -25000},
                      CasoNumero{{"spazio_unificatore"}, "\u00A01.234,56\u00A0\u20AC", virgola, 12345600},
                      CasoNumero{{"un_decimo_esatto"}, "0,1", virgola, 1000},
                      CasoNumero{{"solo_decimali"}, ",5", virgola, 5000},
                      CasoNumero{{"milioni"}, "1.000.000,00", virgola, 10'000'000'000},
                      CasoNumero{{"quinto_decimale_pari_per_difetto"}, "0,00005", virgola, 0},
                      CasoNumero{{"il_piu_grande"}, "922.337.203.685.477,5807", virgola, 9'223'372'036'854'775'807},
                      CasoNumero{{"oltre_il_piu_grande"}, "922.337.203.685.477,5808", virgola, std::nullopt},
                      CasoNumero{{"forma_americana_letta_come_italiana"}, "1,234.56", virgola, std::nullopt},
                      CasoNumero{{"gruppo_di_due_cifre"}, "1.23,45", virgola, std::nullopt},
                      CasoNumero{{"primo_gruppo_di_quattro"}, "1234.567,00", virgola, std::nullopt},
                      CasoNumero{{"due_virgole"}, "12,3,4", virgola, std::nullopt},
                      CasoNumero{{"due_segni"}, "-1,00-", virgola, std::nullopt},
                      CasoNumero{{"parentesi_e_meno"}, "(-1,00)", virgola, std::nullopt},
                      CasoNumero{{"parentesi_aperta"}, "(1,00", virgola, std::nullopt},
                      CasoNumero{{"solo_valuta"}, "EUR", virgola, std::nullopt},
                      CasoNumero{{"solo_meno"}, "-", virgola, std::nullopt},
                      CasoNumero{{"lettere"}, "12a", virgola, std::nullopt},
                      CasoNumero{{"esponente_non_ammesso"}, "1e3", punto, std::nullopt}),
    nomeRiga);

// The cells of one column, judged together: a text that says nothing leaves the decision to the
// others.
struct CasoFormaNumero : Riga {
    std::vector<std::string_view> testi;
    FormaNumero attesa;
};

// Also the suite name of a plain TEST below. The two don't clash because the parameterized one is
// registered with its Indizi/ prefix; googletest rejects one suite with two fixture classes.
class FormaDeiNumeri : public ::testing::TestWithParam<CasoFormaNumero> {};

TEST_P(FormaDeiNumeri, DalContenuto)
{
    // The fallback is the opposite of the expected form, so a guess that sees nothing fails.
    const CasoFormaNumero& caso = GetParam();
    const FormaNumero altra = caso.attesa == virgola ? punto : virgola;
    EXPECT_EQ(rilevaFormaNumero(caso.testi, altra), caso.attesa);
}

// When both marks occur, the last is the decimal one. A mark that repeats can only group, so
// 1.000.000 means a decimal comma. A lone mark before one or two digits is decimal, while before
// three, as in 1,234, it could be either, and 5,00 in the next cell settles it.
INSTANTIATE_TEST_SUITE_P(Indizi,
                         FormaDeiNumeri,
                         ::testing::Values(CasoFormaNumero{{"virgola_dopo_il_punto"}, {"", "1.234,56"}, virgola},
                                           CasoFormaNumero{{"punto_dopo_la_virgola"}, {"1,234.56"}, punto},
                                           CasoFormaNumero{{"virgola_con_due_decimali"}, {"12,50"}, virgola},
                                           CasoFormaNumero{{"punto_con_un_decimale"}, {"-0.5"}, punto},
                                           CasoFormaNumero{{"punti_ripetuti"}, {"1.000.000"}, virgola},
                                           CasoFormaNumero{{"virgole_ripetute"}, {"1,000,000"}, punto},
                                           CasoFormaNumero{
                                               {"tre_cifre_ambigue_poi_indizio"}, {"1,234", "5,00"}, virgola}),
                         nomeRiga);

// Here the fallback is the expected answer: 1,234 may be a thousand or three decimals, 1000 has no
// mark and abc is no number, so the caller's form must come back. Both forms are tried, so a fixed
// default would fail one of the lines.
TEST(FormaDeiNumeri, SenzaIndiziTieneQuellaData)
{
    EXPECT_EQ(rilevaFormaNumero({"1,234", "1000", "abc"}, punto), punto);
    EXPECT_EQ(rilevaFormaNumero({"1.234"}, virgola), virgola);
}

struct CasoData : Riga {
    std::string testo;
    FormaData forma;
    // Nothing when the text must be refused.
    std::optional<DataCivile> attesa;
};

class Date : public ::testing::TestWithParam<CasoData> {};

TEST_P(Date, LetteORifiutate)
{
    const CasoData& caso = GetParam();
    const auto letta = leggiData(caso.testo, caso.forma);
    // Stops here on a mismatch, before either optional is dereferenced below.
    ASSERT_EQ(letta.has_value(), caso.attesa.has_value());
    if (letta) {
        // Field by field, so a failure tells which of the three parts was misread, as when day and
        // month are swapped.
        EXPECT_EQ(letta->anno, caso.attesa->anno);
        EXPECT_EQ(letta->mese, caso.attesa->mese);
        EXPECT_EQ(letta->giorno, caso.attesa->giorno);
    }
}

constexpr auto gma = FormaData::GiornoMeseAnno;
constexpr auto mga = FormaData::MeseGiornoAnno;
constexpr auto amg = FormaData::AnnoMeseGiorno;

// Two-digit years turn at 70: 69 is 2069 and 70 is 1970. A time after the date is dropped, but a
// second date is not, since a period must not pass for its first day. Days are checked against the
// month and the leap year, so 29/02 stands in 2024 and is refused in 2023. The order asked for is
// binding: 2024-02-05 read day first is refused, not reinterpreted.
INSTANTIATE_TEST_SUITE_P(
    Forme,
    Date,
    ::testing::Values(CasoData{{"barre"}, "05/02/2024", gma, DataCivile{2024, 2, 5}},
                      CasoData{{"punti"}, "5.2.2024", gma, DataCivile{2024, 2, 5}},
                      CasoData{{"trattini"}, "05-02-2024", gma, DataCivile{2024, 2, 5}},
                      CasoData{{"iso"}, "2024-02-05", amg, DataCivile{2024, 2, 5}},
                      CasoData{{"mese_prima"}, "02/05/2024", mga, DataCivile{2024, 2, 5}},
                      CasoData{{"ora_ignorata"}, "05/02/2024 10:32", gma, DataCivile{2024, 2, 5}},
                      CasoData{{"periodo_non_e_una_data"}, "01/01/2024 - 31/03/2024", gma, std::nullopt},
                      CasoData{{"anno_breve_69"}, "31/12/69", gma, DataCivile{2069, 12, 31}},
                      CasoData{{"anno_breve_70"}, "01/01/70", gma, DataCivile{1970, 1, 1}},
                      CasoData{{"ventinove_febbraio_bisestile"}, "29/02/2024", gma, DataCivile{2024, 2, 29}},
                      CasoData{{"ventinove_febbraio_comune"}, "29/02/2023", gma, std::nullopt},
                      CasoData{{"trentuno_aprile"}, "31/04/2024", gma, std::nullopt},
                      CasoData{{"mese_tredici"}, "2024-13-01", amg, std::nullopt},
                      CasoData{{"anno_zero"}, "0000-01-01", amg, std::nullopt},
                      CasoData{{"separatori_misti"}, "05/02-2024", gma, std::nullopt},
                      CasoData{{"anno_di_tre_cifre"}, "05/02/202", gma, std::nullopt},
                      CasoData{{"iso_letta_come_giorno_prima"}, "2024-02-05", gma, std::nullopt},
                      CasoData{{"testo_dopo"}, "05/02/2024x", gma, std::nullopt},
                      CasoData{{"due_numeri"}, "05/02", gma, std::nullopt}),
    nomeRiga);

struct CasoFormaData : Riga {
    std::vector<std::string_view> testi;
    // The answer when no text decides. In the rows that hold a clue it differs from the expected
    // form, so returning it blindly would fail them.
    FormaData seAmbigua;
    FormaData attesa;
};

class FormaDelleDate : public ::testing::TestWithParam<CasoFormaData> {};

TEST_P(FormaDelleDate, DalContenuto)
{
    const CasoFormaData& caso = GetParam();
    EXPECT_EQ(rilevaFormaData(caso.testi, caso.seAmbigua), caso.attesa);
}

// A number over 12 cannot be a month: 13/02/2024 puts the day first, 02/13/2024 the month. Four
// digits in front mean the year. In 12/11/24 both could be months, so the fallback stands, as it
// does for 31/31, which is no date.
INSTANTIATE_TEST_SUITE_P(
    Indizi,
    FormaDelleDate,
    ::testing::Values(CasoFormaData{{"giorno_oltre_dodici"}, {"01/02/2024", "13/02/2024"}, mga, gma},
                      CasoFormaData{{"mese_oltre_dodici"}, {"01/02/2024", "02/13/2024"}, gma, mga},
                      CasoFormaData{{"anno_di_quattro_cifre_davanti"}, {"2024.01.02"}, gma, amg},
                      CasoFormaData{{"ambigue"}, {"01/02/2024", "12/11/24"}, mga, mga},
                      CasoFormaData{{"testi_che_non_sono_date"}, {"Totale", "31/31"}, gma, gma}),
    nomeRiga);

struct CasoCodifica : Riga {
    // Raw bytes as they would stand in the file, not necessarily valid UTF-8.
    std::string byte;
    Codifica attesa;
    std::string utf8;
};

class Codifiche : public ::testing::TestWithParam<CasoCodifica> {};

TEST_P(Codifiche, RilevateEConvertite)
{
    const CasoCodifica& caso = GetParam();
    EXPECT_EQ(rilevaCodifica(caso.byte), caso.attesa);
    // Converts with the expected encoding, not the detected one, so a wrong detection doesn't also
    // upset the check of the conversion.
    EXPECT_EQ(inUtf8(caso.byte, caso.attesa), caso.utf8);
}

// Bytes that are not strict UTF-8 fall to Windows-1252: a lone lead byte C3, the overlong C0 80,
// and ED A0 80, which would encode a surrogate. Byte 81 has no character there and becomes U+FFFD.
// The BOM literal is split from Data because D and a are hex digits and would be taken into the
// \xBF escape; joining the two breaks it.
INSTANTIATE_TEST_SUITE_P(
    Byte,
    Codifiche,
    ::testing::Values(
        CasoCodifica{{"ascii"}, "a;1", Codifica::Utf8, "a;1"},
        CasoCodifica{{"utf8"}, "societ\xC3\xA0 \xE2\x82\xAC", Codifica::Utf8, "societ\u00E0 \u20AC"},
        CasoCodifica{{"utf8_con_bom"},
                     "\xEF\xBB\xBF"
                     "Data",
                     Codifica::Utf8ConBom,
                     "Data"},
        CasoCodifica{{"windows_euro_e_accento"}, "\x80 societ\xE0", Codifica::Windows1252, "\u20AC societ\u00E0"},
        CasoCodifica{{"windows_virgolette_e_trattino"}, "\x93x\x94\x96", Codifica::Windows1252, "\u201Cx\u201D\u2013"},
        CasoCodifica{{"windows_byte_non_definito"}, "\x81", Codifica::Windows1252, "\uFFFD"},
        CasoCodifica{{"utf8_troncato_e_windows"}, "\xC3", Codifica::Windows1252, "\u00C3"},
        CasoCodifica{{"forma_lunga_non_e_utf8"}, "\xC0\x80", Codifica::Windows1252, "\u00C0\u20AC"},
        CasoCodifica{{"surrogato_non_e_utf8"}, "\xED\xA0\x80", Codifica::Windows1252, "\u00ED\u00A0\u20AC"}),
    nomeRiga);

// E0 announces a three-byte sequence, but z cannot continue it: one substitute stands for E0 and z
// must survive, not be swallowed with it.
TEST(Codifiche, ByteNonValidiInUtf8DiventanoSostituti)
{
    // A file forced to UTF-8 that is not: the preview shows the bad bytes, nothing is lost silently.
    EXPECT_EQ(inUtf8("a\xE0z", Codifica::Utf8), "a\uFFFDz");
}

struct CasoSeparatore : Riga {
    std::string testo;
    char atteso;
};

class Separatori : public ::testing::TestWithParam<CasoSeparatore> {};

TEST_P(Separatori, Rilevati)
{
    EXPECT_EQ(rilevaSeparatore(GetParam().testo), GetParam().atteso);
}

// Separators inside quotes don't count: in the second row the semicolons are all quoted and the
// comma wins. In the third, tab and comma both occur once on each line, so counting alone cannot
// decide and the tab must be preferred. A title line with fewer bars than the rest doesn't spoil
// the bar. With no candidate at all the answer is a semicolon.
INSTANTIATE_TEST_SUITE_P(
    Testi,
    Separatori,
    ::testing::Values(
        CasoSeparatore{{"punto_e_virgola_con_decimali_a_virgola"}, "Data;Importo\n1/2/24;1,5\n2/2/24;3\n", ';'},
        CasoSeparatore{{"virgola_con_importi_tra_virgolette"}, "a,b\n\"1;2\",\"3,5\"\n\"x;y\",2\n", ','},
        CasoSeparatore{{"tabulazione"}, "a\tb,c\n1\t2,5\n", '\t'},
        CasoSeparatore{{"barra"}, "titolo|\na|b|c\n1|2|3,5\n", '|'},
        CasoSeparatore{{"nessuno"}, "solo testo\n", ';'}),
    nomeRiga);

// Doubled quotes become one, a quoted separator stays in its cell, and spaces around cells go. The
// blank line keeps its place as an empty row, so the last row is number 3. Its quote is still open
// when the text ends, and the cell is taken without the line break.
TEST(Tabella, VirgoletteRaddoppiateERigheNumerate)
{
    const std::vector<RigaTabella> righe = dividiTabella("\"a \"\"b\"\"; c\" ; d \r\n\r\n x;\"aperta\n", ';');
    // An ASSERT, since the rows are indexed right below.
    ASSERT_EQ(righe.size(), 3U);
    EXPECT_EQ(righe[0].celle, (std::vector<std::string>{"a \"b\"; c", "d"}));
    EXPECT_TRUE(righe[1].vuota());
    EXPECT_EQ(righe[2].numero, 3U);
    EXPECT_EQ(righe[2].celle, (std::vector<std::string>{"x", "aperta"}));
}

// Line breaks inside quotes are kept as written, \r\n and \n alike. Row numbers count rows, not
// lines: "x" stands on the fourth line of the text but is row 2.
TEST(Tabella, CellaTraVirgoletteSuPiuRighe)
{
    const std::vector<RigaTabella> righe = dividiTabella("a;\"b\r\nc\"\"\nd\";e\n\"x\"\n", ';');
    ASSERT_EQ(righe.size(), 2U);
    EXPECT_EQ(righe[0].celle, (std::vector<std::string>{"a", "b\r\nc\"\nd", "e"}));
    EXPECT_EQ(righe[1].numero, 2U);
    EXPECT_EQ(righe[1].celle, (std::vector<std::string>{"x"}));
}

// A quote that nothing closes before the line limit is a stray one: the lines after it stay rows.
TEST(Tabella, VirgoletteNonChiuseEntroIlLimite)
{
    // Four under the limit, so this line is a valid row by itself; together with a;b and its line
    // break, the open quote runs past the limit before the quote of "c" could close it. On its own
    // line the stray quote still protects the semicolon, hence the single cell a;b.
    const std::string lunga(lunghezzaMassimaRiga - 4, 'x');
    const std::vector<RigaTabella> righe = dividiTabella("\"a;b\n" + lunga + "\n\"c\"\n", ';');
    ASSERT_EQ(righe.size(), 3U);
    EXPECT_EQ(righe[0].celle, (std::vector<std::string>{"a;b"}));
    EXPECT_EQ(righe[1].celle, (std::vector<std::string>{lunga}));
    EXPECT_EQ(righe[2].celle, (std::vector<std::string>{"c"}));
}

// An overlong line is flagged and still not counted as empty, so it cannot be mistaken for a blank
// one.
TEST(Tabella, LimitiDiRigaEColonne)
{
    // One character over the limit, the shortest line that must be flagged.
    const std::string lunga(lunghezzaMassimaRiga + 1, 'x');
    // This many separators would make twice colonneMassime cells plus one; the row is cut to
    // colonneMassime.
    const std::string larga(colonneMassime * 2, ';');
    const std::vector<RigaTabella> righe = dividiTabella(lunga + "\n" + larga + "\n", ';');
    ASSERT_EQ(righe.size(), 2U);
    EXPECT_TRUE(righe[0].troppoLunga);
    EXPECT_FALSE(righe[0].vuota());
    EXPECT_EQ(righe[1].celle.size(), colonneMassime);
}

}  // namespace
}  // namespace morvela

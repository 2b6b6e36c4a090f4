// Tests of the date parse, the date-to-text conversion and the order of a date's numbers, under
// day-first, month-first and year-first settings and a date separator of several bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calcolo/datagiorno.h"
#include "calcolo/errore.h"
#include "calcolo/impostazioni.h"
#include "tests/comune/impostazioniitaliane.h"
#include "tests/core/messaggiodi.h"
#include "tests/core/riga.h"

namespace morvela {
namespace {

// Checks parseData and dataATesto against fixed day numbers, counted from 30/12/1899 with the time
// of day as a fraction. The tables pair a text with a setting and either a number or a refusal,
// and their rows point at the shared constants below, which stay alive for the whole run. Refusals
// are compared with the full message that messaggioPer builds around the text. AndataERitorno then
// joins the two directions, writing a day as text and parsing it under the same settings.
const Impostazioni italiane = impostazioniItaliane();
// The default settings are month first with a slash, as the Americano rows rely on.
const Impostazioni americane{};
// Year first, with a dot between hours and minutes and non-ASCII morning and afternoon markers, so
// the time rows cannot pass by assuming a colon or the English markers.
const Impostazioni annoPrima{".", "-", "yyyy-MM-dd", ".", "上午", "下午"};
// U+FF0E, three bytes in UTF-8, whose first two bytes begin other characters too.
const Impostazioni separatoreLargo{",", "．", "dd．MM．yyyy", ":", "AM", "PM"};

// Passed to the parse in place of the real year; it supplies the missing year of "05/03" and the
// century of "05/03/99".
constexpr int annoCorrente = 2026;
constexpr double giorno5Marzo2026 = 46086;
constexpr double giorno5Marzo2099 = 72749;
// Results with a time of day are compared to a tenth of a millisecond, in days.
constexpr double tolleranza = 1e-9;

// Built from std::string, so a NUL byte or a very long text is carried whole into the expected
// message.
std::string messaggioPer(const std::string& testo)
{
    return "'" + testo + "' is not a valid date and time";
}

// Shares its name with a struct of other fields in test_calcolo.cpp; the unnamed namespaces keep
// the two apart if both files are linked into one program.
struct CasoOrdine : Riga {
    const char* formato;
    OrdineData atteso;
};

class OrdineDellaData : public testing::TestWithParam<CasoOrdine> {};

TEST_P(OrdineDellaData, LaPrimaLetteraDelFormatoDecide)
{
    // The default settings are themselves month first, so the rows expecting day or year first
    // show that the format given here is what counts.
    Impostazioni impostazioni;
    impostazioni.formatoDataBreve = GetParam().formato;
    EXPECT_EQ(ordineData(impostazioni), GetParam().atteso);
}

// The first letter that stands for a date part decides, in either case. An era letter counts as
// year first, and a format with no such letter, or an empty one, falls back to month first.
INSTANTIATE_TEST_SUITE_P(Formati,
                         OrdineDellaData,
                         testing::Values(CasoOrdine{"GiornoPrima", "dd/mm/yyyy", OrdineData::GiornoMeseAnno},
                                         CasoOrdine{"Maiuscole", "DD.MM.YYYY", OrdineData::GiornoMeseAnno},
                                         CasoOrdine{"MesePrima", "m/d/yy", OrdineData::MeseGiornoAnno},
                                         CasoOrdine{"AnnoPrima", "yyyy-MM-dd", OrdineData::AnnoMeseGiorno},
                                         CasoOrdine{"EraPrima", "gg ee/MM/dd", OrdineData::AnnoMeseGiorno},
                                         CasoOrdine{"NessunaLetteraMesePrima", "##", OrdineData::MeseGiornoAnno},
                                         CasoOrdine{"VuotoMesePrima", "", OrdineData::MeseGiornoAnno}),
                         nomeRiga);

struct CasoValido : Riga {
    // A pointer, so that rows share the constants above without copying them. The constants must
    // outlive the tests, which run after the tables are built.
    const Impostazioni* impostazioni;
    const char* testo;
    double atteso;
    // Rows that leave this out are read in 2026. The ones that set it move the century, for
    // example "01/01/1" read in year 50 gives year 1.
    int anno = annoCorrente;
};

class DataValida : public testing::TestWithParam<CasoValido> {};

TEST_P(DataValida, DaIGiorniDal30Dicembre1899)
{
    const CasoValido& caso = GetParam();
    // Compared with a tolerance because a time such as 5 ÷ 24 of a day has no exact binary form.
    EXPECT_NEAR(parseData(caso.testo, *caso.impostazioni, caso.anno).giorni, caso.atteso, tolleranza);
}

// A year below 100 takes the current century, however many digits it is written with: 99 and 0099
// both give 2099, 0000 gives 2000, and 0100 stays as it is. Two numbers alone are day and month,
// in the order of the locale, with the current year. A separator after the full date is allowed,
// also before a time. With a marker, 12 am is hour 0, so 12:15 am is 900 seconds, and 12 PM is
// half a day. The marker may stand before or after the hour, and the English ones work beside
// those of the locale.
INSTANTIATE_TEST_SUITE_P(
    Date,
    DataValida,
    testing::Values(
        CasoValido{"ItalianoCompleta", &italiane, "05/03/2026", giorno5Marzo2026},
        CasoValido{"ItalianoSpaziDavantiANumeriESeparatori", &italiane, " 5 / 3 /2026", giorno5Marzo2026},
        CasoValido{"ItalianoZeriDavanti", &italiane, "0005/0003/2026", giorno5Marzo2026},
        CasoValido{"ItalianoDueNumeriGiornoMese", &italiane, "05/03", giorno5Marzo2026},
        CasoValido{"ItalianoSeparatoreFinaleESpazi", &italiane, "05/03/2026 /  ", giorno5Marzo2026},
        CasoValido{"ItalianoAnnoDueCifre", &italiane, "05/03/99", giorno5Marzo2099},
        CasoValido{"ItalianoAnno99InQuattroCifre", &italiane, "05/03/0099", giorno5Marzo2099},
        CasoValido{"ItalianoCampoAnnoSpaziDavanti", &italiane, "05/03/  99", giorno5Marzo2099},
        CasoValido{"ItalianoCampoAnnoSpaziAttorno", &italiane, "05/03/ 99 ", giorno5Marzo2099},
        CasoValido{"ItalianoCampoAnnoSpaziDopo", &italiane, "05/03/99  ", giorno5Marzo2099},
        CasoValido{"ItalianoCampoAnnoUnaCifra", &italiane, "05/03/   6", 38781},
        CasoValido{"ItalianoAnnoZeroSecoloCorrente", &italiane, "01/01/0000", 36526},
        CasoValido{"ItalianoAnno100Resta", &italiane, "01/01/0100", -657434},
        CasoValido{"Bisestile2024", &italiane, "29/02/2024", 45351},
        CasoValido{"Bisestile2000", &italiane, "29/02/2000", 36585},
        CasoValido{"PrimoGennaio1900", &italiane, "01/01/1900", 2},
        CasoValido{"GiornoZero", &italiane, "30/12/1899", 0},
        CasoValido{"UltimoGiorno9999", &italiane, "31/12/9999", 2958465},
        CasoValido{"Anno1NelPrimoSecolo", &italiane, "01/01/1", -693593, 50},
        CasoValido{"Anno9999DalSecolo", &italiane, "31/12/99", 2958465, 9950},
        // Only four digits make the year; the one left over is read as the hour.
        CasoValido{"CifreOltreMilleDiventanoOra", &italiane, "05/03/20265", giorno5Marzo2026 + 5.0 / 24},
        CasoValido{"OraSola", &italiane, "05/03/2026 7", giorno5Marzo2026 + 7.0 / 24},
        CasoValido{"OraMinuti", &italiane, "05/03/2026 10:30", giorno5Marzo2026 + 0.4375},
        CasoValido{"OraMinutiSecondi", &italiane, "05/03/2026 23:59:59", giorno5Marzo2026 + 86399.0 / 86400},
        CasoValido{"Mezzanotte", &italiane, "05/03/2026 0:00", giorno5Marzo2026},
        CasoValido{"DodiciAmEMezzanotte", &italiane, "05/03/2026 12:15 am", giorno5Marzo2026 + 900.0 / 86400},
        CasoValido{"DodiciPmEMezzogiorno", &italiane, "05/03/2026 12 PM", giorno5Marzo2026 + 0.5},
        CasoValido{"MarcatorePrimaDellOra", &italiane, "05/03/2026 pm 1:30", giorno5Marzo2026 + 0.5625},
        CasoValido{"OraDopoSeparatoreFinale", &italiane, "05/03/2026/10:30", giorno5Marzo2026 + 0.4375},
        CasoValido{"DueNumeriConOra", &italiane, "05/03 10:30", giorno5Marzo2026 + 0.4375},
        CasoValido{"AmericanoMesePrima", &americane, "03/05/2026", giorno5Marzo2026},
        CasoValido{"AmericanoDueNumeriMeseGiorno", &americane, "3/5", giorno5Marzo2026},
        CasoValido{"AmericanoPm", &americane, "3/5/2026 3:30 PM", giorno5Marzo2026 + 55800.0 / 86400},
        CasoValido{"AnnoMeseGiornoCompleta", &annoPrima, "2026-03-05", giorno5Marzo2026},
        CasoValido{"AnnoMeseGiornoDueNumeriMeseGiorno", &annoPrima, "03-05", giorno5Marzo2026},
        CasoValido{"AnnoMeseGiornoAnnoDueCifre", &annoPrima, "99-3-5", giorno5Marzo2099},
        CasoValido{
            "AnnoMeseGiornoMarcatoreDelLocale", &annoPrima, "2026-03-05 下午 3.30", giorno5Marzo2026 + 55800.0 / 86400},
        CasoValido{"AnnoMeseGiornoPmIngleseAccantoAlLocale",
                   &annoPrima,
                   "2026-03-05 3.30 pm",
                   giorno5Marzo2026 + 55800.0 / 86400},
        CasoValido{"AnnoMeseGiornoSeparatoreOraDelLocale",
                   &annoPrima,
                   "2026-03-05 10.30.15",
                   giorno5Marzo2026 + 37815.0 / 86400},
        CasoValido{"LargoSeparatoreMultibyte", &separatoreLargo, "05．03．2026", giorno5Marzo2026},
        CasoValido{"LargoSpaziESeparatoreFinale", &separatoreLargo, "5 ．3 ．2026 ．", giorno5Marzo2026}),
    nomeRiga);

struct CasoErrato : Riga {
    const Impostazioni* impostazioni;
    const char* testo;
    // Set where the refusal depends on the century: year 0 in the first century, or a year that
    // would pass 9999, such as "01/01/5" read in 10000.
    int anno = annoCorrente;
};

class DataErrata : public testing::TestWithParam<CasoErrato> {};

TEST_P(DataErrata, FallisceCitandoIlTesto)
{
    const CasoErrato& caso = GetParam();
    // The message must quote the text exactly as given, with its spaces and its non-ASCII bytes.
    EXPECT_EQ(messaggioDi([&] { parseData(caso.testo, *caso.impostazioni, caso.anno); }), messaggioPer(caso.testo));
}

// 257 is refused as day and month because it would turn into 1 if cut down to a byte. "05/03/"
// fails although "05/03" and "05/03/2026 /" are accepted: the trailing separator needs a full date
// before it. In 202699 the year takes 2026 and the 99 left over is no valid hour. With a marker
// the hour must lie between 1 and 12, and one marker is the limit. The last row holds two of the
// separator's three bytes; its literal is split in two because a hex escape would otherwise
// swallow the digits 03.
INSTANTIATE_TEST_SUITE_P(Date,
                         DataErrata,
                         testing::Values(CasoErrato{"Vuoto", &italiane, ""},
                                         CasoErrato{"SoloSpazi", &italiane, "   "},
                                         CasoErrato{"CampoIntatto", &italiane, "  /  /    "},
                                         CasoErrato{"GiornoVuoto", &italiane, "  /03/2026"},
                                         CasoErrato{"MeseVuoto", &italiane, "05/  /2026"},
                                         CasoErrato{"SeparatoreSbagliato", &italiane, "05-03-2026"},
                                         CasoErrato{"SeparatoriMisti", &italiane, "05/03.2026"},
                                         CasoErrato{"UnNumeroSolo", &italiane, "05"},
                                         CasoErrato{"DueNumeriESeparatore", &italiane, "05/03/"},
                                         CasoErrato{"Giorno32", &italiane, "32/01/2026"},
                                         CasoErrato{"GiornoZero", &italiane, "00/03/2026"},
                                         CasoErrato{"Giorno257", &italiane, "257/01/2026"},
                                         CasoErrato{"Mese257", &italiane, "05/257/2026"},
                                         CasoErrato{"Mese13", &italiane, "05/13/2026"},
                                         CasoErrato{"TrentunoAprile", &italiane, "31/04/2026"},
                                         CasoErrato{"VentinoveFebbraio2026", &italiane, "29/02/2026"},
                                         CasoErrato{"VentinoveFebbraio1900", &italiane, "29/02/1900"},
                                         CasoErrato{"Lettere", &italiane, "ab/03/2026"},
                                         CasoErrato{"MeseInLettere", &italiane, "5 marzo 2026"},
                                         CasoErrato{"Segno", &italiane, "-5/03/2026"},
                                         CasoErrato{"CifreALarghezzaPiena", &italiane, "０５/03/2026"},
                                         CasoErrato{"SpazzaturaFinale", &italiane, "05/03/2026x"},
                                         CasoErrato{"SpazzaturaNonAscii", &italiane, "05/03/2026 ü"},
                                         CasoErrato{"SpazzaturaDopoOra", &italiane, "05/03/2026 10:30 x"},
                                         CasoErrato{"AnnoZeroNelPrimoSecolo", &italiane, "01/01/0", 50},
                                         CasoErrato{"AnnoOltre9999", &italiane, "01/01/5", 10000},
                                         CasoErrato{"DueNumeriOltre9999", &italiane, "31/12", 10000},
                                         CasoErrato{"CifreOltreMilleOraImpossibile", &italiane, "05/03/202699"},
                                         CasoErrato{"Ore24", &italiane, "05/03/2026 24:00"},
                                         CasoErrato{"Minuti60", &italiane, "05/03/2026 10:60"},
                                         CasoErrato{"Secondi60", &italiane, "05/03/2026 10:30:60"},
                                         CasoErrato{"SeparatoreOraSenzaMinuti", &italiane, "05/03/2026 10:"},
                                         CasoErrato{"MarcatoreSenzaOra", &italiane, "05/03/2026 PM"},
                                         CasoErrato{"ZeroConMarcatore", &italiane, "05/03/2026 0 AM"},
                                         CasoErrato{"TrediciConMarcatore", &italiane, "05/03/2026 13 PM"},
                                         CasoErrato{"DueMarcatori", &italiane, "05/03/2026 AM 10 PM"},
                                         CasoErrato{"AmericanoMese13", &americane, "13/05/2026"},
                                         CasoErrato{"AnnoMeseGiornoCinqueCifreDiAnno", &annoPrima, "20260-03-05"},
                                         CasoErrato{"AnnoMeseGiornoGiornoPrima", &annoPrima, "05-03-2026"},
                                         CasoErrato{"AnnoMeseGiornoBarre", &annoPrima, "2026/03/05"},
                                         CasoErrato{"LargoPuntoAscii", &separatoreLargo, "05.03.2026"},
                                         CasoErrato{"LargoSeparatoreTroncato",
                                                    &separatoreLargo,
                                                    "05\xEF\xBC"
                                                    "03．2026"}),
                         nomeRiga);

TEST(DataErrataMessaggio, RiportaIlTestoTraApostrofi)
{
    // The message is spelled out in full here, so a mistake in messaggioPer, which the other
    // refusals use, could not hide behind itself.
    EXPECT_EQ(messaggioDi([] { parseData("32/01/2026", italiane, annoCorrente); }),
              "'32/01/2026' is not a valid date and time");
}

// Texts no date field can produce: each is read once, left to right, without trouble.
struct CasoOstile : Riga {
    // Holds its own bytes with a length, since some rows contain NUL bytes and others are built at
    // run time.
    std::string testo;
    std::optional<double> atteso;  // empty when the text must be refused
};

class DataOstile : public testing::TestWithParam<CasoOstile> {};

TEST_P(DataOstile, RispondeSenzaGuasti)
{
    const CasoOstile& caso = GetParam();
    // A row with a day number must parse; one without falls through to the refusal check below.
    if (caso.atteso) {
        // Whole days, so the comparison is exact.
        EXPECT_EQ(parseData(caso.testo, italiane, annoCorrente).giorni, *caso.atteso);
        // Without this return an accepted text would go on to be tested as a refusal too.
        return;
    }
    // The whole message, NUL bytes of the text included, which what() would cut short.
    EXPECT_EQ(messaggioDi([&] { parseData(caso.testo, italiane, annoCorrente); }), messaggioPer(caso.testo));
}

// A function and not a fixed table, because several texts are assembled in memory from loops and
// repeated characters.
std::vector<CasoOstile> casiOstili()
{
    // Long enough for a parse that recursed per character, or went back over the text for each
    // one, to become noticeable.
    constexpr std::size_t lungo = 100000;
    std::string tuttiIByteAlti;
    // The counter is an int because an 8-bit one would wrap after 0xFF and the loop would not end.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        tuttiIByteAlti += static_cast<char>(byte);
    }
    // The explicit length of 11 keeps the NUL inside the text: building from the literal alone
    // would stop there, leaving the valid "05/03" and "05/03/2026". Long runs of spaces around a
    // date are skipped and the date accepted, while long runs of digits, separators or letters are
    // refused.
    return {
        {"NulInMezzo", std::string("05/03\0/2026", 11), std::nullopt},
        {"NulInFondo", std::string("05/03/2026\0", 11), std::nullopt},
        {"CifreANonFinire", std::string(lungo, '9'), std::nullopt},
        {"SeparatoriANonFinire", std::string(lungo, '/'), std::nullopt},
        {"ByteAlti", tuttiIByteAlti + "05/03/2026", std::nullopt},
        {"SpazzaturaLungaDopoLaData", "05/03/2026" + std::string(lungo, 'x'), std::nullopt},
        {"SpaziLunghiDavanti", std::string(lungo, ' ') + "05/03/2026", giorno5Marzo2026},
        {"SpaziLunghiDopo", "05/03/2026" + std::string(lungo, ' '), giorno5Marzo2026},
        // Leading zeros keep the value below 1000, so they are all read.
        {"ZeriLunghiDavanti", std::string(lungo, '0') + "5/03/2026", giorno5Marzo2026},
    };
}

// ValuesIn copies the rows, so the temporary vector may go away afterwards.
INSTANTIATE_TEST_SUITE_P(Testi, DataOstile, testing::ValuesIn(casiOstili()), nomeRiga);

struct CasoTesto : Riga {
    const Impostazioni* impostazioni;
    // May carry a time of day, which the written text drops.
    double giorni;
    const char* atteso;
};

class DataATesto : public testing::TestWithParam<CasoTesto> {};

TEST_P(DataATesto, ScriveNellOrdineDelLocale)
{
    const CasoTesto& caso = GetParam();
    // An exact text comparison, so the leading zeros and the bytes of the separator are checked as
    // well.
    EXPECT_EQ(dataATesto(TDataGiorno{caso.giorni}, *caso.impostazioni), caso.atteso);
}

// The time is dropped by going down to the whole day, not by rounding: 0.999 of a day stays on 5
// March. Below zero this matters more: −1.25 goes down to −2, which is 28/12/1899, while cutting
// the fraction off would give −1, the 29th. The smallest and largest days written are 01/01/0001
// and 31/12/9999.
INSTANTIATE_TEST_SUITE_P(
    Date,
    DataATesto,
    testing::Values(CasoTesto{"ItalianoGiornoPrima", &italiane, giorno5Marzo2026, "05/03/2026"},
                    CasoTesto{"AmericanoMesePrima", &americane, giorno5Marzo2026, "03/05/2026"},
                    CasoTesto{"AnnoMeseGiornoAnnoPrima", &annoPrima, giorno5Marzo2026, "2026-03-05"},
                    CasoTesto{"LargoSeparatoreMultibyte", &separatoreLargo, giorno5Marzo2026, "05．03．2026"},
                    CasoTesto{"OraScartata", &italiane, giorno5Marzo2026 + 0.999, "05/03/2026"},
                    CasoTesto{"GiornoZero", &italiane, 0, "30/12/1899"},
                    CasoTesto{"PrimoGennaio1900", &italiane, 2, "01/01/1900"},
                    CasoTesto{"PrimaDel1900ConOra", &italiane, -1.25, "28/12/1899"},
                    CasoTesto{"Anno1InQuattroCifre", &italiane, -693593, "01/01/0001"},
                    CasoTesto{"UltimoGiorno9999", &italiane, 2958465, "31/12/9999"}),
    nomeRiga);

// The first two values lie one day outside the range that the table above covers. NaN compares
// false with both limits, so a check that only looks for too small or too large would let it
// through. Infinity and −1e300 do not fit any integer type, and converting them to one is
// undefined in C++, so the refusal has to come before any conversion.
TEST(DataATestoFuoriScala, RifiutaGiorniSenzaData)
{
    for (const double giorni : {-693594.0,
                                2958466.0,
                                std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity(),
                                -1e300}) {
        // The loop runs the same check on several values, and the trace tells which one failed.
        SCOPED_TRACE(giorni);
        EXPECT_THROW(dataATesto(TDataGiorno{giorni}, italiane), Errore);
    }
}

// What Inserisci writes into the list of dates must read back as the same day, whatever the
// order of the locale. Years below 100 are left out: the parse moves them into the current
// century by design.
struct CasoLocale : Riga {
    // The same settings serve for writing and reading; a text written under one locale may name
    // another day under a different one.
    const Impostazioni* impostazioni;
};

class AndataERitorno : public testing::TestWithParam<CasoLocale> {};

TEST_P(AndataERitorno, IlTestoSiRileggeNelloStessoGiorno)
{
    const Impostazioni& impostazioni = *GetParam().impostazioni;
    // In order: 01/01/0100, the first day whose year the parse leaves as written; 01/01/1900;
    // 01/03/1900, which follows 28 February because 1900 had no leap day; 29/02/2000; and
    // 31/12/9999.
    std::vector<double> giorni = {-657434, 2, 61, 36585, 2958465};
    // From 30/12/2023 to 19/03/2026. The range takes in days with both numbers up to 12, where a
    // swap of day and month would still parse but give another date. Counting in double is exact
    // for whole numbers of this size.
    for (double giorno = 45290; giorno <= 46100; ++giorno) {  // two years across 29/02/2024
        giorni.push_back(giorno);
    }
    for (const double giorno : giorni) {
        const std::string testo = dataATesto(TDataGiorno{giorno}, impostazioni);
        // Shows the written text when a day fails, which tells whether the writing or the reading
        // went wrong.
        SCOPED_TRACE(testo);
        // Whole days, so the comparison is exact.
        EXPECT_EQ(parseData(testo, impostazioni, annoCorrente).giorni, giorno);
    }
}

// The last row checks that the three-byte separator is written whole and recognised again on
// reading.
INSTANTIATE_TEST_SUITE_P(Locali,
                         AndataERitorno,
                         testing::Values(CasoLocale{"GiornoPrima", &italiane},
                                         CasoLocale{"MesePrima", &americane},
                                         CasoLocale{"AnnoPrima", &annoPrima},
                                         CasoLocale{"SeparatoreMultibyte", &separatoreLargo}),
                         nomeRiga);

}  // namespace
}  // namespace morvela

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

const Impostazioni italiane = impostazioniItaliane();
const Impostazioni americane{};
const Impostazioni annoPrima{".", "-", "yyyy-MM-dd", ".", "上午", "下午"};
// U+FF0E, three bytes in UTF-8, whose first two bytes begin other characters too.
const Impostazioni separatoreLargo{",", "．", "dd．MM．yyyy", ":", "AM", "PM"};

constexpr int annoCorrente = 2026;
constexpr double giorno5Marzo2026 = 46086;
constexpr double giorno5Marzo2099 = 72749;
// Results with a time of day are compared to a tenth of a millisecond, in days.
constexpr double tolleranza = 1e-9;

std::string messaggioPer(const std::string& testo) {
    return "'" + testo + "' is not a valid date and time";
}

struct CasoOrdine : Riga {
    const char* formato;
    OrdineData atteso;
};

class OrdineDataTest : public testing::TestWithParam<CasoOrdine> {};

TEST_P(OrdineDataTest, LaPrimaLetteraDelFormatoDecide) {
    Impostazioni impostazioni;
    impostazioni.formatoDataBreve = GetParam().formato;
    EXPECT_EQ(ordineData(impostazioni), GetParam().atteso);
}

INSTANTIATE_TEST_SUITE_P(
    Formati, OrdineDataTest,
    testing::Values(CasoOrdine{"giorno_prima", "dd/mm/yyyy", OrdineData::GiornoMeseAnno},
                    CasoOrdine{"maiuscole", "DD.MM.YYYY", OrdineData::GiornoMeseAnno},
                    CasoOrdine{"mese_prima", "m/d/yy", OrdineData::MeseGiornoAnno},
                    CasoOrdine{"anno_prima", "yyyy-MM-dd", OrdineData::AnnoMeseGiorno},
                    CasoOrdine{"era_prima", "gg ee/MM/dd", OrdineData::AnnoMeseGiorno},
                    CasoOrdine{"nessuna_lettera_mese_prima", "##", OrdineData::MeseGiornoAnno},
                    CasoOrdine{"vuoto_mese_prima", "", OrdineData::MeseGiornoAnno}),
    nomeRiga);

struct CasoValido : Riga {
    const Impostazioni* impostazioni;
    const char* testo;
    double atteso;
    int anno = annoCorrente;
};


class DataValidaTest : public testing::TestWithParam<CasoValido> {};

TEST_P(DataValidaTest, DaIGiorniDal30Dicembre1899) {
    const CasoValido& caso = GetParam();
    EXPECT_NEAR(parseData(caso.testo, *caso.impostazioni, caso.anno).giorni, caso.atteso,
                tolleranza);
}

INSTANTIATE_TEST_SUITE_P(
    Date, DataValidaTest,
    testing::Values(
        CasoValido{"it_completa", &italiane, "05/03/2026", giorno5Marzo2026},
        CasoValido{"it_spazi_davanti_a_numeri_e_separatori", &italiane, " 5 / 3 /2026",
                   giorno5Marzo2026},
        CasoValido{"it_zeri_davanti", &italiane, "0005/0003/2026", giorno5Marzo2026},
        CasoValido{"it_due_numeri_giorno_mese", &italiane, "05/03", giorno5Marzo2026},
        CasoValido{"it_separatore_finale_e_spazi", &italiane, "05/03/2026 /  ",
                   giorno5Marzo2026},
        CasoValido{"it_anno_due_cifre", &italiane, "05/03/99", giorno5Marzo2099},
        CasoValido{"it_anno_99_in_quattro_cifre", &italiane, "05/03/0099", giorno5Marzo2099},
        CasoValido{"it_campo_anno_spazi_davanti", &italiane, "05/03/  99", giorno5Marzo2099},
        CasoValido{"it_campo_anno_spazi_attorno", &italiane, "05/03/ 99 ", giorno5Marzo2099},
        CasoValido{"it_campo_anno_spazi_dopo", &italiane, "05/03/99  ", giorno5Marzo2099},
        CasoValido{"it_campo_anno_una_cifra", &italiane, "05/03/   6", 38781},
        CasoValido{"it_anno_zero_secolo_corrente", &italiane, "01/01/0000", 36526},
        CasoValido{"it_anno_100_resta", &italiane, "01/01/0100", -657434},
        CasoValido{"bisestile_2024", &italiane, "29/02/2024", 45351},
        CasoValido{"bisestile_2000", &italiane, "29/02/2000", 36585},
        CasoValido{"primo_gennaio_1900", &italiane, "01/01/1900", 2},
        CasoValido{"giorno_zero", &italiane, "30/12/1899", 0},
        CasoValido{"ultimo_giorno_9999", &italiane, "31/12/9999", 2958465},
        CasoValido{"anno_1_nel_primo_secolo", &italiane, "01/01/1", -693593, 50},
        CasoValido{"anno_9999_dal_secolo", &italiane, "31/12/99", 2958465, 9950},
        // Only four digits make the year; the one left over is read as the hour.
        CasoValido{"cifre_oltre_mille_diventano_ora", &italiane, "05/03/20265",
                   giorno5Marzo2026 + 5.0 / 24},
        CasoValido{"ora_sola", &italiane, "05/03/2026 7", giorno5Marzo2026 + 7.0 / 24},
        CasoValido{"ora_minuti", &italiane, "05/03/2026 10:30", giorno5Marzo2026 + 0.4375},
        CasoValido{"ora_minuti_secondi", &italiane, "05/03/2026 23:59:59",
                   giorno5Marzo2026 + 86399.0 / 86400},
        CasoValido{"mezzanotte", &italiane, "05/03/2026 0:00", giorno5Marzo2026},
        CasoValido{"dodici_am_e_mezzanotte", &italiane, "05/03/2026 12:15 am",
                   giorno5Marzo2026 + 900.0 / 86400},
        CasoValido{"dodici_pm_e_mezzogiorno", &italiane, "05/03/2026 12 PM",
                   giorno5Marzo2026 + 0.5},
        CasoValido{"marcatore_prima_dell_ora", &italiane, "05/03/2026 pm 1:30",
                   giorno5Marzo2026 + 0.5625},
        CasoValido{"ora_dopo_separatore_finale", &italiane, "05/03/2026/10:30",
                   giorno5Marzo2026 + 0.4375},
        CasoValido{"due_numeri_con_ora", &italiane, "05/03 10:30", giorno5Marzo2026 + 0.4375},
        CasoValido{"us_mese_prima", &americane, "03/05/2026", giorno5Marzo2026},
        CasoValido{"us_due_numeri_mese_giorno", &americane, "3/5", giorno5Marzo2026},
        CasoValido{"us_pm", &americane, "3/5/2026 3:30 PM", giorno5Marzo2026 + 55800.0 / 86400},
        CasoValido{"ymd_anno_prima", &annoPrima, "2026-03-05", giorno5Marzo2026},
        CasoValido{"ymd_due_numeri_mese_giorno", &annoPrima, "03-05", giorno5Marzo2026},
        CasoValido{"ymd_anno_due_cifre", &annoPrima, "99-3-5", giorno5Marzo2099},
        CasoValido{"ymd_marcatore_del_locale", &annoPrima, "2026-03-05 下午 3.30",
                   giorno5Marzo2026 + 55800.0 / 86400},
        CasoValido{"ymd_pm_inglese_accanto_al_locale", &annoPrima, "2026-03-05 3.30 pm",
                   giorno5Marzo2026 + 55800.0 / 86400},
        CasoValido{"ymd_separatore_ora_del_locale", &annoPrima, "2026-03-05 10.30.15",
                   giorno5Marzo2026 + 37815.0 / 86400},
        CasoValido{"largo_separatore_multibyte", &separatoreLargo, "05．03．2026",
                   giorno5Marzo2026},
        CasoValido{"largo_spazi_e_separatore_finale", &separatoreLargo, "5 ．3 ．2026 ．",
                   giorno5Marzo2026}),
    nomeRiga);

struct CasoErrato : Riga {
    const Impostazioni* impostazioni;
    const char* testo;
    int anno = annoCorrente;
};


class DataErrataTest : public testing::TestWithParam<CasoErrato> {};

TEST_P(DataErrataTest, FallisceCitandoIlTesto) {
    const CasoErrato& caso = GetParam();
    EXPECT_EQ(messaggioDi([&] { parseData(caso.testo, *caso.impostazioni, caso.anno); }), messaggioPer(caso.testo));
}

INSTANTIATE_TEST_SUITE_P(
    Date, DataErrataTest,
    testing::Values(
        CasoErrato{"vuoto", &italiane, ""},
        CasoErrato{"solo_spazi", &italiane, "   "},
        CasoErrato{"campo_intatto", &italiane, "  /  /    "},
        CasoErrato{"giorno_vuoto", &italiane, "  /03/2026"},
        CasoErrato{"mese_vuoto", &italiane, "05/  /2026"},
        CasoErrato{"separatore_sbagliato", &italiane, "05-03-2026"},
        CasoErrato{"separatori_misti", &italiane, "05/03.2026"},
        CasoErrato{"un_numero_solo", &italiane, "05"},
        CasoErrato{"due_numeri_e_separatore", &italiane, "05/03/"},
        CasoErrato{"giorno_32", &italiane, "32/01/2026"},
        CasoErrato{"giorno_zero", &italiane, "00/03/2026"},
        CasoErrato{"giorno_257", &italiane, "257/01/2026"},
        CasoErrato{"mese_257", &italiane, "05/257/2026"},
        CasoErrato{"mese_13", &italiane, "05/13/2026"},
        CasoErrato{"trentuno_aprile", &italiane, "31/04/2026"},
        CasoErrato{"ventinove_febbraio_2026", &italiane, "29/02/2026"},
        CasoErrato{"ventinove_febbraio_1900", &italiane, "29/02/1900"},
        CasoErrato{"lettere", &italiane, "ab/03/2026"},
        CasoErrato{"mese_in_lettere", &italiane, "5 marzo 2026"},
        CasoErrato{"segno", &italiane, "-5/03/2026"},
        CasoErrato{"cifre_a_larghezza_piena", &italiane, "０５/03/2026"},
        CasoErrato{"spazzatura_finale", &italiane, "05/03/2026x"},
        CasoErrato{"spazzatura_non_ascii", &italiane, "05/03/2026 ü"},
        CasoErrato{"spazzatura_dopo_ora", &italiane, "05/03/2026 10:30 x"},
        CasoErrato{"anno_zero_nel_primo_secolo", &italiane, "01/01/0", 50},
        CasoErrato{"anno_oltre_9999", &italiane, "01/01/5", 10000},
        CasoErrato{"due_numeri_oltre_9999", &italiane, "31/12", 10000},
        CasoErrato{"cifre_oltre_mille_ora_impossibile", &italiane, "05/03/202699"},
        CasoErrato{"ore_24", &italiane, "05/03/2026 24:00"},
        CasoErrato{"minuti_60", &italiane, "05/03/2026 10:60"},
        CasoErrato{"secondi_60", &italiane, "05/03/2026 10:30:60"},
        CasoErrato{"separatore_ora_senza_minuti", &italiane, "05/03/2026 10:"},
        CasoErrato{"marcatore_senza_ora", &italiane, "05/03/2026 PM"},
        CasoErrato{"zero_con_marcatore", &italiane, "05/03/2026 0 AM"},
        CasoErrato{"tredici_con_marcatore", &italiane, "05/03/2026 13 PM"},
        CasoErrato{"due_marcatori", &italiane, "05/03/2026 AM 10 PM"},
        CasoErrato{"us_mese_13", &americane, "13/05/2026"},
        CasoErrato{"ymd_cinque_cifre_di_anno", &annoPrima, "20260-03-05"},
        CasoErrato{"ymd_giorno_prima", &annoPrima, "05-03-2026"},
        CasoErrato{"ymd_barre", &annoPrima, "2026/03/05"},
        CasoErrato{"largo_punto_ascii", &separatoreLargo, "05.03.2026"},
        CasoErrato{"largo_separatore_troncato", &separatoreLargo,
                   "05\xEF\xBC"
                   "03．2026"}),
    nomeRiga);

TEST(DataErrataMessaggio, RiportaIlTestoTraApostrofi) {
    EXPECT_EQ(messaggioDi([] { parseData("32/01/2026", italiane, annoCorrente); }),
              "'32/01/2026' is not a valid date and time");
}

// Texts no date field can produce: each is read once, left to right, without trouble.
struct CasoOstile : Riga {
    std::string testo;
    std::optional<double> atteso;  // empty when the text must be refused
};


class DataOstileTest : public testing::TestWithParam<CasoOstile> {};

TEST_P(DataOstileTest, RispondeSenzaGuasti) {
    const CasoOstile& caso = GetParam();
    if (caso.atteso) {
        // Whole days, so the comparison is exact.
        EXPECT_EQ(parseData(caso.testo, italiane, annoCorrente).giorni, *caso.atteso);
        return;
    }
    // The whole message, NUL bytes of the text included, which what() would cut short.
    EXPECT_EQ(messaggioDi([&] { parseData(caso.testo, italiane, annoCorrente); }), messaggioPer(caso.testo));
}

std::vector<CasoOstile> casiOstili() {
    constexpr std::size_t lungo = 100000;
    std::string tuttiIByteAlti;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        tuttiIByteAlti += static_cast<char>(byte);
    }
    return {
        {"nul_in_mezzo", std::string("05/03\0/2026", 11), std::nullopt},
        {"nul_in_fondo", std::string("05/03/2026\0", 11), std::nullopt},
        {"cifre_a_non_finire", std::string(lungo, '9'), std::nullopt},
        {"separatori_a_non_finire", std::string(lungo, '/'), std::nullopt},
        {"byte_alti", tuttiIByteAlti + "05/03/2026", std::nullopt},
        {"spazzatura_lunga_dopo_la_data", "05/03/2026" + std::string(lungo, 'x'), std::nullopt},
        {"spazi_lunghi_davanti", std::string(lungo, ' ') + "05/03/2026", giorno5Marzo2026},
        {"spazi_lunghi_dopo", "05/03/2026" + std::string(lungo, ' '), giorno5Marzo2026},
        // Leading zeros keep the value below 1000, so they are all read.
        {"zeri_lunghi_davanti", std::string(lungo, '0') + "5/03/2026", giorno5Marzo2026},
    };
}

INSTANTIATE_TEST_SUITE_P(Testi, DataOstileTest, testing::ValuesIn(casiOstili()),
                         nomeRiga);

struct CasoTesto : Riga {
    const Impostazioni* impostazioni;
    double giorni;
    const char* atteso;
};

class DataATestoTest : public testing::TestWithParam<CasoTesto> {};

TEST_P(DataATestoTest, ScriveNellOrdineDelLocale) {
    const CasoTesto& caso = GetParam();
    EXPECT_EQ(dataATesto(TDataGiorno{caso.giorni}, *caso.impostazioni), caso.atteso);
}

INSTANTIATE_TEST_SUITE_P(
    Date, DataATestoTest,
    testing::Values(
        CasoTesto{"it_giorno_prima", &italiane, giorno5Marzo2026, "05/03/2026"},
        CasoTesto{"us_mese_prima", &americane, giorno5Marzo2026, "03/05/2026"},
        CasoTesto{"ymd_anno_prima", &annoPrima, giorno5Marzo2026, "2026-03-05"},
        CasoTesto{"largo_separatore_multibyte", &separatoreLargo, giorno5Marzo2026,
                  "05．03．2026"},
        CasoTesto{"ora_scartata", &italiane, giorno5Marzo2026 + 0.999, "05/03/2026"},
        CasoTesto{"giorno_zero", &italiane, 0, "30/12/1899"},
        CasoTesto{"primo_gennaio_1900", &italiane, 2, "01/01/1900"},
        CasoTesto{"prima_del_1900_con_ora", &italiane, -1.25, "28/12/1899"},
        CasoTesto{"anno_1_in_quattro_cifre", &italiane, -693593, "01/01/0001"},
        CasoTesto{"ultimo_giorno_9999", &italiane, 2958465, "31/12/9999"}),
    nomeRiga);

TEST(DataATestoFuoriScala, RifiutaGiorniSenzaData) {
    for (const double giorni : {-693594.0, 2958466.0, std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity(), -1e300}) {
        SCOPED_TRACE(giorni);
        EXPECT_THROW(dataATesto(TDataGiorno{giorni}, italiane), Errore);
    }
}

// What Inserisci writes into the list of dates must read back as the same day, whatever the
// order of the locale. Years below 100 are left out: the parse moves them into the current
// century by design.
struct CasoLocale : Riga {
    const Impostazioni* impostazioni;
};

class AndataERitornoTest : public testing::TestWithParam<CasoLocale> {};

TEST_P(AndataERitornoTest, IlTestoSiRileggeNelloStessoGiorno) {
    const Impostazioni& impostazioni = *GetParam().impostazioni;
    std::vector<double> giorni = {-657434, 2, 61, 36585, 2958465};
    for (double giorno = 45290; giorno <= 46100; ++giorno) {  // two years across 29/02/2024
        giorni.push_back(giorno);
    }
    for (const double giorno : giorni) {
        const std::string testo = dataATesto(TDataGiorno{giorno}, impostazioni);
        SCOPED_TRACE(testo);
        // Whole days, so the comparison is exact.
        EXPECT_EQ(parseData(testo, impostazioni, annoCorrente).giorni, giorno);
    }
}

INSTANTIATE_TEST_SUITE_P(Locali, AndataERitornoTest,
                         testing::Values(CasoLocale{"giorno_prima", &italiane},
                                         CasoLocale{"mese_prima", &americane},
                                         CasoLocale{"anno_prima", &annoPrima},
                                         CasoLocale{"separatore_multibyte", &separatoreLargo}),
                         nomeRiga);

}  // namespace
}  // namespace morvela

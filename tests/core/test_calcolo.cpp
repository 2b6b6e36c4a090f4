// The Calcola and Inserisci commands driven through the window's fields: the worked examples,
// each refusal with its exact message, the arithmetic faults, and what a failure leaves behind.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calcolo/calcolo.h"
#include "tests/comune/impostazioniitaliane.h"
#include "tests/core/campidi.h"
#include "tests/core/messaggiodi.h"
#include "tests/core/riga.h"

namespace morvela {
namespace {

// Runs the return calculation and the movement entry against a Campi value that holds the window's
// texts. A test fills the text fields, a click method of Calcolo reads them, and the outcome comes
// back through labels or list rows in the same Campi, through the returned Risultato, or as an
// exception whose text messaggioDi hands back. BInserisciClick appends to Mmovimento and Mdata,
// the parallel lists that bcalcolaClick reads, and InserisciPoiCalcola runs the two in that order.
// TImporto literals count ten-thousandths, so 1000000 is 100. The clock is a function passed in,
// which keeps results independent of the real date.
class Calcola : public ::testing::Test {
protected:
    // The constant clock fixes the century of two-digit years. Tests on this fixture write years
    // with four digits, so 2026 does not enter their figures.
    Calcolo calcolo{impostazioniItaliane(), [] { return 2026; }};
    Campi campi;
    // Kept as a member so that a test can look at the amounts behind the labels after
    // atteseEtichette returns, without running the command again.
    Risultato risultato;

    // Leaves Mmovimento and Mdata alone, so a test that does not set them calculates with no
    // movements.
    void principale(std::string iniziale, std::string datai, std::string finale, std::string dataf)
    {
        campi.Einiziale = std::move(iniziale);
        campi.Edatai = std::move(datai);
        campi.Efinale = std::move(finale);
        campi.Edataf = std::move(dataf);
    }

    // Runs the command as well as checking it, so the fields and the movement lists must be filled
    // before the call. Label5 takes the return over the period, Label7 the simple yearly rate and
    // Label8 the compound one, compared as whole texts with the decimal comma.
    void atteseEtichette(const std::string& periodo, const std::string& semplice, const std::string& composto)
    {
        risultato = calcolo.bcalcolaClick(campi);
        EXPECT_EQ(campi.Label5, periodo);
        EXPECT_EQ(campi.Label7, semplice);
        EXPECT_EQ(campi.Label8, composto);
    }
};

TEST_F(Calcola, UnAnnoSenzaMovimenti)
{
    // Exactly 365 days, so both yearly rates equal the period return of 10 on 100.
    principale("100", "01/01/2025", "110", "01/01/2026");
    atteseEtichette("10", "10", "10");
    // 1.1 × 100 rounded to double, − 100: eight units in the last place above 10.
    EXPECT_EQ(risultato.risultatocomposto, 10.000000000000014);
    const TImporto cento{1000000};
    EXPECT_EQ(risultato.capitaleversato, cento);
    EXPECT_EQ(risultato.capitalemedio, cento);
    // Without movements the base is the initial capital itself. With movements it becomes capital
    // × days ÷ 1000, which here would have been 36,5 instead of 100.
    EXPECT_EQ(risultato.basesemplice, cento);
}

// At 366 days Label5 shows 0, where 365 days show 10. The yearly rates are still worked out, the
// compound one as 1.1 to the power 365 ÷ 366, minus 1, which is 9.97136 %.
TEST_F(Calcola, AnnoBisestileNascondeIlRendimentoDelPeriodo)
{
    principale("100", "01/01/2024", "110", "01/01/2025");
    // 10 × 36500 ÷ (100 × 366) = 9.972677595628415…
    atteseEtichette("0", "9,97267759562842", "9,97135859341414");
}

// Reversed dates are calculated with −365 days, not refused. The simple rate turns negative, 10 ×
// 36500 ÷ (100 × −365) = −10, and the compound one raises 1.1 to the power −1: 0.90909 − 1 =
// −9.0909 %. The period return is the gain over the capital alone and stays 10.
TEST_F(Calcola, DataFinalePrimaDellIniziale)
{
    principale("100", "01/01/2026", "110", "01/01/2025");
    atteseEtichette("10", "-10", "-9,09090909090909");
}

// The capital is 100 for 182 days and 150 for 183. The period return divides the gain of 10 by the
// mean capital, 125,0685. The simple rate uses the capital-days instead: (18200 + 27450) ÷ 1000 =
// 45,65, then 10 × 36,5 ÷ 45,65. The mean carries the rounding of its shares, so the labels part
// at the eighth significant digit.
TEST_F(Calcola, UnVersamentoAMetaPeriodo)
{
    principale("100", "01/01/2025", "160", "01/01/2026");
    campi.Mmovimento = {"50"};
    campi.Mdata = {"02/07/2025"};  // 182 days after the initial date
    atteseEtichette("7,99561840111619", "7,99561883899233", "7,99561840111618");
    EXPECT_EQ(risultato.capitaleversato, TImporto{1500000});
    EXPECT_EQ(risultato.capitalemedio, TImporto{1250685});  // 49,863 + 75,2055, each share rounded
    EXPECT_EQ(risultato.basesemplice, TImporto{456500});
}

// A negative amount lowers the capital from its date: 100 for 90 days, then 70 for 275. The mean
// is 24,6575 + 52,7397 = 77,3972 and the base (9000 + 19250) ÷ 1000 = 28,25.
TEST_F(Calcola, UnPrelievo)
{
    principale("100", "01/01/2025", "75", "01/01/2026");
    campi.Mmovimento = {"-30"};
    campi.Mdata = {"01/04/2025"};  // 90 days after the initial date
    risultato = calcolo.bcalcolaClick(campi);
    EXPECT_EQ(risultato.capitaleversato, TImporto{700000});
    EXPECT_EQ(risultato.capitalemedio, TImporto{773972});
    EXPECT_EQ(risultato.basesemplice, TImporto{282500});
}

TEST_F(Calcola, TassoSempliceArrotondaAlPariIlGuadagnoScalato)
{
    // 100 + 100 paid in on the initial date and held 500 days: a base of 200 × 500 ÷ 1000 = 100.
    principale("100", "01/01/2025", "210,0001", "16/05/2026");
    campi.Mmovimento = {"100"};
    // bcalcolaClick accepts a movement on the initial date itself, although BInserisciClick
    // refuses to add one there (row StessaDataIniziale).
    campi.Mdata = {"01/01/2025"};
    risultato = calcolo.bcalcolaClick(campi);
    EXPECT_EQ(risultato.capitaleversato, TImporto{2000000});
    EXPECT_EQ(risultato.basesemplice, TImporto{1000000});
    // 10,0001 × 36,5 = 365,00365 is stored as its even neighbour 365,0036, then ÷ 100.
    EXPECT_EQ(risultato.risultatosemplice, 3.650036);
    EXPECT_EQ(campi.Label7, "3,650036");
}

TEST_F(Calcola, RigaVuotaChiudeIMovimenti)
{
    principale("100", "01/01/2025", "160", "01/01/2026");
    // The empty second row ends the reading. The third would add 1000 to the capital and its date
    // cannot be parsed, so getting the labels of UnVersamentoAMetaPeriodo again shows that it was
    // not reached.
    campi.Mmovimento = {"50", "", "1000"};
    campi.Mdata = {"02/07/2025", "", "non una data"};
    atteseEtichette("7,99561840111619", "7,99561883899233", "7,99561840111618");
}

TEST_F(Calcola, OrdineDeiMovimentiCambiaSoloLeQuoteArrotondate)
{
    principale("1000", "01/01/2025", "1300", "01/01/2026");
    campi.Mmovimento = {"100", "200,33"};
    campi.Mdata = {"15/03/2025", "20/09/2025"};
    // Capital × days adds up to the same total in either row order: 1000 × 73 + 1100 × 189 +
    // 1300,33 × 103 = 414833,99. With the September row first it is 1000 × 262 − 1200,33 × 189 +
    // 1300,33 × 292, again 414833,99.
    const TImporto base = calcolo.bcalcolaClick(campi).basesemplice;
    // Copied now, because the second run overwrites Label7 in the same Campi.
    const std::string semplice = campi.Label7;

    campi.Mmovimento = {"200,33", "100"};
    campi.Mdata = {"20/09/2025", "15/03/2025"};
    EXPECT_EQ(calcolo.bcalcolaClick(campi).basesemplice, base);
    EXPECT_EQ(campi.Label7, semplice);
}

TEST_F(Calcola, FinaleUgualeAlCapitaleVersatoDaZero)
{
    // The final amount equals 100 + 50, so the gain is zero and the labels must read a plain 0,
    // with no minus sign and no leftover digits from the power.
    principale("100", "01/01/2025", "150", "01/01/2026");
    campi.Mmovimento = {"50"};
    campi.Mdata = {"01/03/2025"};
    atteseEtichette("0", "0", "0");
}

TEST_F(Calcola, PotenzaCheSvanisceMostraMenoCento)
{
    // One day makes the exponent 365, and 0.1 to the 365th is below the smallest double. It
    // becomes 0 and the rate −100. The opposite case, 10 to the 365th, is refused as an overflow
    // in the table of CalcolaRifiuta.
    principale("100", "01/01/2025", "10", "02/01/2025");
    calcolo.bcalcolaClick(campi);
    EXPECT_EQ(campi.Label8, "-100");
}

TEST_F(Calcola, OraScrittaNelleDateDaGiorniFrazionari)
{
    principale("100", "01/01/2025", "160", "01/01/2026");
    campi.Mmovimento = {"50"};
    // Noon adds half a day, so the stretches are 182,5 days each instead of 182 and 183, and the
    // base moves from 45,65 to 45,625.
    campi.Mdata = {"02/07/2025 12:00"};
    EXPECT_EQ(calcolo.bcalcolaClick(campi).basesemplice, TImporto{456250});  // (100 × 182,5 + 150 × 182,5) ÷ 1000
}

// The base is initialised first, so each row opens with the string for Riga, then gives the fields
// and the expected message.
struct CasoErrore : Riga {
    Campi campi;
    const char* messaggio;
};

class CalcolaRifiuta : public ::testing::TestWithParam<CasoErrore> {};

TEST_P(CalcolaRifiuta, ConIlMessaggioELasciaLeEtichette)
{
    Calcolo calcolo{impostazioniItaliane(), [] { return 2026; }};
    // A copy, because GetParam returns a const reference and the command takes fields it can write
    // to.
    Campi campi = GetParam().campi;
    // Marker texts that no calculation writes: a label that was cleared or overwritten before the
    // failure would show up below.
    campi.Label5 = "a";
    campi.Label7 = "b";
    campi.Label8 = "c";
    EXPECT_EQ(messaggioDi([&] { calcolo.bcalcolaClick(campi); }), GetParam().messaggio);
    EXPECT_EQ(campi.Label5, "a");
    EXPECT_EQ(campi.Label7, "b");
    EXPECT_EQ(campi.Label8, "c");
}

INSTANTIATE_TEST_SUITE_P(
    Controlli,
    CalcolaRifiuta,
    ::testing::Values(
        CasoErrore{"InizialeVuoto",
                   campiDi("", dataVuota, "", dataVuota),
                   "Inserire un importo nel campo Versamento iniziale"},
        CasoErrore{"InizialeZero", campiDi("0", dataVuota, "", dataVuota), "Inserire un importo maggiore di zero"},
        CasoErrore{
            "FinaleVuoto", campiDi("100", dataVuota, "", dataVuota), "Inserire un importo nel campo Montante finale"},
        CasoErrore{"FinaleZero",
                   campiDi("100", dataVuota, "0", dataVuota),
                   "L'importo indicato nel Montante finale è errato, inserire un importo maggiore di 0"},
        CasoErrore{"DataInizialeVuota",
                   campiDi("100", dataVuota, "110", dataVuota),
                   "Inserire una data valida per il versamento iniziale"},
        CasoErrore{"DataFinaleVuota",
                   campiDi("100", "01/01/2025", "110", dataVuota),
                   "Inserire una data valida per il versamento finale"},
        CasoErrore{
            "SoloSpazi", campiDi(" ", "01/01/2025", "110", "01/01/2026"), "' ' is not a valid floating point value"},
        CasoErrore{"PuntoNonVirgola",
                   campiDi("100", "01/01/2025", "110.5", "01/01/2026"),
                   "'110.5' is not a valid floating point value"},
        CasoErrore{"GiornoMancante",
                   campiDi("100", "  /01/2025", "110", "01/01/2026"),
                   "'  /01/2025' is not a valid date and time"},
        CasoErrore{"GiornoInesistente",
                   campiDi("100", "01/01/2025", "110", "31/02/2026"),
                   "'31/02/2026' is not a valid date and time"},
        CasoErrore{"ImportoMovimentoErrato",
                   campiDi("100", "01/01/2025", "110", "01/01/2026", {"5x"}, {"01/02/2025"}),
                   "'5x' is not a valid floating point value"},
        CasoErrore{"DataMovimentoMancante",
                   campiDi("100", "01/01/2025", "110", "01/01/2026", {"5"}, {}),
                   "'' is not a valid date and time"},
        // Equal dates: the simple rate divides by an amount of zero.
        CasoErrore{"StessaData", campiDi("100", "01/01/2025", "110", "01/01/2025"), "Floating point division by zero"},
        CasoErrore{"StessaDataStessoImporto",
                   campiDi("100", "01/01/2025", "100", "01/01/2025"),
                   "Invalid floating point operation"},
        CasoErrore{"StessaDataConMovimenti",
                   campiDi("100", "01/01/2025", "110", "01/01/2025", {"5"}, {"01/02/2025"}),
                   "Floating point division by zero"},
        CasoErrore{"InizialeZeroVirgolaZero",
                   campiDi("0,0", "01/01/2025", "110", "01/01/2026"),
                   "Floating point division by zero"},
        CasoErrore{
            "InizialeMenoZero", campiDi("-0", "01/01/2025", "110", "01/01/2026"), "Floating point division by zero"},
        CasoErrore{
            "FinaleAZero", campiDi("100", "01/01/2025", "0,00", "01/01/2026"), "Floating point division by zero"},
        CasoErrore{
            "FattoreNegativo", campiDi("100", "01/01/2025", "-50", "01/01/2026"), "Invalid floating point operation"},
        CasoErrore{
            "PotenzaTroppoGrande", campiDi("100", "01/01/2025", "1000", "02/01/2025"), "Floating point overflow"},
        CasoErrore{"GuadagnoFuoriScala",
                   campiDi("1", "01/01/2025", "30000000000", "01/01/2026"),
                   "Invalid floating point operation"},
        CasoErrore{"ImportoTroppoGrande",
                   campiDi("1", "01/01/2025", "1000000000000000", "01/01/2026"),
                   "'1000000000000000' is not a valid floating point value"},
        CasoErrore{"CapitaleMedioZero",
                   campiDi("100", "01/01/2025", "110", "01/01/2026", {"-100"}, {"01/01/2025"}),
                   "Floating point division by zero"}),
    nomeRiga);

// Equal dates fail at the simple rate, after the period return went through: the labels still
// show the calculation before.
TEST_F(Calcola, FallimentoTieneQuantoCalcolatoPrima)
{
    principale("100", "01/01/2025", "110", "01/01/2026");
    // A successful run first, so that the labels hold real results for the failing run to leave
    // alone.
    calcolo.bcalcolaClick(campi);
    campi.Edataf = "01/01/2025";
    EXPECT_EQ(messaggioDi([&] { calcolo.bcalcolaClick(campi); }), "Floating point division by zero");
    // Still 10, although the failing run had its own period return by then: labels are written
    // after the whole calculation has succeeded.
    EXPECT_EQ(campi.Label5, "10");
    EXPECT_EQ(campi.Label7, "10");
    EXPECT_EQ(campi.Label8, "10");
}

// The current year comes from the clock the calculation is given, read once as each command
// starts: it puts every two-digit year that command reads into its century.
TEST(Orologio, MetteGliAnniDiDueCifreNelSecoloUnaVoltaPerComando)
{
    // Captured by reference, so changing anno or letture later in the test acts on the Calcolo
    // already built.
    int anno = 2026;
    int letture = 0;
    Calcolo calcolo{impostazioniItaliane(), [&] {
                        ++letture;
                        return anno;
                    }};
    Campi campi;
    campi.Einiziale = "100";
    campi.Edatai = "01/01/24";
    campi.Efinale = "110";
    campi.Edataf = "01/01/25";
    // With the two main dates this makes four two-digit years in one command. A clock read for
    // each date would count 4 instead of 1, and a command running over New Year could split its
    // dates between centuries.
    campi.Mmovimento = {"5", "5"};
    campi.Mdata = {"01/02/24", "01/03/24"};
    // Drops any reading made while the Calcolo was built, leaving the commands alone to be
    // counted.
    letture = 0;
    Risultato r = calcolo.bcalcolaClick(campi);
    EXPECT_EQ(letture, 1);
    EXPECT_EQ(r.datainiziale.giorni, 45292);  // 01/01/2024
    EXPECT_EQ(r.datafinale.giorni, 45658);    // 01/01/2025

    // The same texts now fall in the 2100s, which shows that the year is not kept from the first
    // command.
    anno = 2150;
    r = calcolo.bcalcolaClick(campi);
    EXPECT_EQ(letture, 2);
    EXPECT_EQ(r.datainiziale.giorni, 81816);  // 01/01/2124
    EXPECT_EQ(r.datafinale.giorni, 82182);    // 01/01/2125

    campi.Emovimento = "5";
    campi.Emovimentodata = "02/01/24";
    calcolo.BInserisciClick(campi);
    EXPECT_EQ(letture, 3);
    // The list receives the year in four digits. A later calculation therefore reads the same date
    // even if the clock has moved to another century.
    EXPECT_EQ(campi.Mdata.back(), "02/01/2124");
}

class Inserisci : public Calcola {
protected:
    // Fills the two entry fields without adding the row; the test still has to call
    // BInserisciClick.
    void movimento(std::string importo, std::string data)
    {
        campi.Emovimento = std::move(importo);
        campi.Emovimentodata = std::move(data);
    }
};

TEST_F(Inserisci, AggiungeIlMovimentoArrotondatoETieneICampi)
{
    // Needed before an insertion: the command parses the initial date to compare it with the
    // movement's, and an unfilled one is refused (row InizialeNonScritta).
    campi.Edatai = "01/01/2025";
    movimento("-250,5", "02/01/2025");
    calcolo.BInserisciClick(campi);
    movimento("1000,00", "15/06/2025");
    calcolo.BInserisciClick(campi);
    // The amount lies halfway between 0,0001 and 0,0002 and goes to the even one, 0,0002.
    movimento("0,00015", "31/12/2030");  // after any final date: accepted here
    calcolo.BInserisciClick(campi);
    EXPECT_EQ(campi.Mmovimento, (std::vector<std::string>{"-250,5", "1000", "0,0002"}));
    EXPECT_EQ(campi.Mdata, (std::vector<std::string>{"02/01/2025", "15/06/2025", "31/12/2030"}));
    // The field keeps the text as typed while the list holds the rounded amount, so the two differ
    // after an insertion.
    EXPECT_EQ(campi.Emovimento, "0,00015");
    EXPECT_EQ(campi.Emovimentodata, "31/12/2030");
}

struct CasoRifiuto : Riga {
    const char* datai;
    const char* importo;
    const char* data;
    const char* messaggio;
};

class InserisciRifiuta : public ::testing::TestWithParam<CasoRifiuto> {};

TEST_P(InserisciRifiuta, ConIlMessaggioENonAggiungeNulla)
{
    const auto& c = GetParam();
    Calcolo calcolo{impostazioniItaliane(), [] { return 2026; }};
    Campi campi;
    campi.Edatai = c.datai;
    campi.Emovimento = c.importo;
    campi.Emovimentodata = c.data;
    // One row is present beforehand, so a size of 1 afterwards excludes both an added row and a
    // lost one. The two lists are checked separately because rows are matched by position.
    campi.Mmovimento = {"5"};
    campi.Mdata = {"03/01/2025"};
    EXPECT_EQ(messaggioDi([&] { calcolo.BInserisciClick(campi); }), c.messaggio);
    EXPECT_EQ(campi.Mmovimento.size(), 1u);
    EXPECT_EQ(campi.Mdata.size(), 1u);
}

// An empty amount, a zero amount and an empty date have messages of their own; malformed texts get
// the parser's message, which quotes them. The movement must be later than the initial date, so
// the same day is refused like an earlier one. In InizialeNonScritta the quoted text is the
// initial date, not the movement's.
INSTANTIATE_TEST_SUITE_P(
    Controlli,
    InserisciRifiuta,
    ::testing::Values(
        CasoRifiuto{"ImportoVuoto", "01/01/2025", "", "02/01/2025", "Inserire un importo nel campo previsto"},
        CasoRifiuto{"ImportoZero", "01/01/2025", "0", "02/01/2025", "Inserire un importo maggiore o minore di zero"},
        CasoRifiuto{"DataVuota", "01/01/2025", "5", dataVuota, "Inserire una data valida"},
        CasoRifiuto{"ImportoErrato", "01/01/2025", "5 5", "02/01/2025", "'5 5' is not a valid floating point value"},
        CasoRifiuto{"DataErrata", "01/01/2025", "5", "32/01/2025", "'32/01/2025' is not a valid date and time"},
        CasoRifiuto{"StessaDataIniziale",
                    "01/01/2025",
                    "5",
                    "01/01/2025",
                    "Inserire una data posteriore alla data del versamento iniziale"},
        CasoRifiuto{"PrimaDellIniziale",
                    "01/01/2025",
                    "5",
                    "31/12/2024",
                    "Inserire una data posteriore alla data del versamento iniziale"},
        CasoRifiuto{"InizialeNonScritta", dataVuota, "5", "02/01/2025", "'  /  /    ' is not a valid date and time"}),
    nomeRiga);

// A movement written into the list must be read back as the same date, whatever the locale's
// order: on a month-first locale 5 March must not come back as 3 May.
struct CasoOrdine : Riga {
    const char* formato;
    const char* separatore;
    // The three dates are written in the order of the row's own format and stand for the same days
    // in each row, so one expected base serves them all.
    const char* iniziale;
    const char* movimento;
    const char* finale;
};

class InserisciPoiCalcola : public ::testing::TestWithParam<CasoOrdine> {};

TEST_P(InserisciPoiCalcola, RileggeLaDataInseritaInOgniOrdine)
{
    const auto& c = GetParam();
    // Starts from the default settings and replaces the date format and separator. The amounts are
    // whole numbers, so the decimal separator plays no part.
    Impostazioni impostazioni;
    impostazioni.formatoDataBreve = c.formato;
    impostazioni.separatoreData = c.separatore;
    Calcolo calcolo{impostazioni, [] { return 2026; }};
    Campi campi;
    campi.Einiziale = "100";
    campi.Efinale = "160";
    campi.Edatai = c.iniziale;
    campi.Edataf = c.finale;
    campi.Emovimento = "50";
    campi.Emovimentodata = c.movimento;
    calcolo.BInserisciClick(campi);
    // The text comes back with two-digit day and month and a four-digit year even under m/d/yy:
    // the format decides the order, not the widths.
    EXPECT_EQ(campi.Mdata.back(), c.movimento);
    // Annota has the stretches of constant capital recorded in tratti, which gives access to the
    // date as the calculation read it back.
    const Risultato r = calcolo.bcalcolaClick(campi, Tratti::Annota);
    // Stops the test here if the count is wrong, since the next check indexes the second stretch.
    ASSERT_EQ(r.tratti.size(), 2u);
    EXPECT_EQ(r.tratti[1].inizio, parseData(c.movimento, impostazioni, 2026));
    // With day and month swapped the deposit would fall on 7 February, after 37 days, and the base
    // would be (100 × 37 + 150 × 328) ÷ 1000 = 52,9 instead of 45,65.
    EXPECT_EQ(r.basesemplice, TImporto{456500});  // 100 × 182 + 150 × 183, ÷ 1000
}

INSTANTIATE_TEST_SUITE_P(
    Ordini,
    InserisciPoiCalcola,
    ::testing::Values(CasoOrdine{"GiornoPrima", "dd/mm/yyyy", "/", "01/01/2025", "02/07/2025", "01/01/2026"},
                      CasoOrdine{"MesePrima", "m/d/yy", "/", "01/01/2025", "07/02/2025", "01/01/2026"},
                      CasoOrdine{"AnnoPrima", "yyyy-mm-dd", "-", "2025-01-01", "2025-07-02", "2026-01-01"}),
    nomeRiga);

}  // namespace
}  // namespace morvela

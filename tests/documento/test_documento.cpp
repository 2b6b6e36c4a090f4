// The document form: what its lines give the fields under several locales, each fault of its
// lines refused with the line and the reason, plain files' dates put in the window's shape and
// their ambiguous dates named, and comments, valuations and descriptions kept through an open
// and a save, and through edits of the lists.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "documento/documento.h"
#include "documento/fineanno.h"
#include "documento/lettorefile.h"
#include "documento/scrittorefile.h"
#include "tests/comune/impostazioniestere.h"
#include "tests/comune/impostazioniitaliane.h"
#include "tests/core/campidi.h"
#include "tests/core/riga.h"

namespace morvela {
namespace {

// Feeds file text to LettoreFile through leggi and checks what comes out: the window's fields, the
// warnings, or a refusal with its line number. Tables cover the forms of each locale, faulty
// lines, version markers, and the dates of plain files. The later tests write the result back with
// testoDocumento and compare whole texts. Saving needs both halves of a reading: the fields hold
// dates and amounts as shown in the window, while the Documento holds comments, descriptions and
// valuations. The year-end tests pass that Documento through conFineAnno before saving.
struct Letto {
    Campi campi;
    Documento documento;
    std::vector<AvvisoLettura> avvisi;
    std::string rifiuto;  // "riga N: motivo"
};

// Turns a refusal into text so the tables can compare it as a plain string. Other exception types
// are not caught here and fail the test that called it.
Letto leggi(const std::string& file, const Impostazioni& impostazioni)
{
    Letto letto;
    LettoreFile lettore(impostazioni, 2026);
    try {
        lettore.leggi(file);
        // fine() is inside the try as well, so an ErroreRiga from either call ends up in rifiuto.
        // The results are copied only after both succeed; after a refusal the fields, document and
        // warnings are still default, which is why callers check rifiuto first.
        letto.campi = lettore.fine();
        letto.documento = lettore.documento();
        letto.avvisi = lettore.avvisi();
    } catch (const ErroreRiga& errore) {
        letto.rifiuto = "riga " + std::to_string(errore.riga()) + ": " + errore.what();
    }
    return letto;
}

void confronta(const Campi& campi, const Campi& attesi)
{
    // The checks are non-fatal, so one run reports each field that differs. Mmovimento and Mdata
    // are parallel lists: the same index in both is one movement.
    EXPECT_EQ(campi.Einiziale, attesi.Einiziale);
    EXPECT_EQ(campi.Edatai, attesi.Edatai);
    EXPECT_EQ(campi.Efinale, attesi.Efinale);
    EXPECT_EQ(campi.Edataf, attesi.Edataf);
    EXPECT_EQ(campi.Mmovimento, attesi.Mmovimento);
    EXPECT_EQ(campi.Mdata, attesi.Mdata);
}

// One file serves the three locales. It mixes dates and amounts in the fixed form, a movement
// whose two cells are kept texts after an apostrophe, and a movement with both cells empty, which
// must come back as an empty entry in each list and not be dropped.
const std::string documento =
    "#morvela;documento;2\n"
    "iniziale;2025-01-02;1000.0000\n"
    "movimento;2025-03-01;-200.5000\n"
    "movimento;'1/2/3x;'1.000,5\n"
    "movimento;;\n"
    "finale;2025-12-31;1150.2500\n";

struct CasoLingua : Riga {
    Impostazioni impostazioni;
    Campi campi;
};

class DocumentoInOgniLingua : public ::testing::TestWithParam<CasoLingua> {};

// Fixed forms come in the locale's forms; a text after an apostrophe comes as it is.
TEST_P(DocumentoInOgniLingua, CampiNelleFormeDelLocale)
{
    const Letto letto = leggi(documento, GetParam().impostazioni);
    ASSERT_EQ(letto.rifiuto, "");
    confronta(letto.campi, GetParam().campi);
    // 2025-01-02 shows as 02/01/2025 in Italian, which could be read two ways, but the year-first
    // form in the file leaves no doubt, so no warning is due.
    EXPECT_TRUE(letto.avvisi.empty());
}

// The fixed date 2025-01-02 becomes 02/01/2025, 01/02/2025 or 02.01.2025, and -200.5000 loses its
// trailing zeros and takes the locale's decimal mark. The kept text 1.000,5 stays the same even in
// the American row, where the comma is not the decimal mark.
INSTANTIATE_TEST_SUITE_P(Lingue,
                         DocumentoInOgniLingua,
                         ::testing::Values(CasoLingua{"Italiano",
                                                      impostazioniItaliane(),
                                                      campiDi("1000",
                                                              "02/01/2025",
                                                              "1150,25",
                                                              "31/12/2025",
                                                              {"-200,5", "1.000,5", ""},
                                                              {"01/03/2025", "1/2/3x", ""})},
                                           CasoLingua{"Americano",
                                                      impostazioniAmericane(),
                                                      campiDi("1000",
                                                              "01/02/2025",
                                                              "1150.25",
                                                              "12/31/2025",
                                                              {"-200.5", "1.000,5", ""},
                                                              {"03/01/2025", "1/2/3x", ""})},
                                           CasoLingua{"Tedesco",
                                                      impostazioniTedesche(),
                                                      campiDi("1000",
                                                              "02.01.2025",
                                                              "1150,25",
                                                              "31.12.2025",
                                                              {"-200,5", "1.000,5", ""},
                                                              {"01.03.2025", "1/2/3x", ""})}),
                         nomeRiga);

struct CasoRifiuto : Riga {
    std::string righe;  // after the version line
    std::string rifiuto;
};

class RifiutiDelDocumento : public ::testing::TestWithParam<CasoRifiuto> {};

TEST_P(RifiutiDelDocumento, NominaRigaEMotivo)
{
    EXPECT_EQ(leggi("#morvela;documento;2\n" + GetParam().righe, impostazioniItaliane()).rifiuto, GetParam().rifiuto);
}

const std::string formaData =
    "la data va scritta AAAA-MM-GG (come 2025-01-31), o dopo un apostrofo se è un testo da tenere com'è";
const std::string formaImporto =
    "l'importo va scritto con il punto e quattro decimali (come 1234.5000), o dopo un apostrofo se è un testo "
    "da tenere com'è";
// A valid last line closes most of the faulty files below, so that the fault being tested is the
// one reported and not a missing final line.
const std::string fine = "finale;2026-01-01;2.0000\n";

INSTANTIATE_TEST_SUITE_P(
    Casi,
    RifiutiDelDocumento,
    ::testing::Values(
        CasoRifiuto{"DataNellaFormaDelLocale", "iniziale;02/01/2025;1.0000\n" + fine, "riga 2: " + formaData},
        CasoRifiuto{"DataInesistente", "iniziale;2025-02-30;1.0000\n" + fine, "riga 2: " + formaData},
        CasoRifiuto{"AnnoDiDueCifre", "iniziale;0025-01-01;1.0000\n" + fine, "riga 2: " + formaData},
        CasoRifiuto{"ImportoConLaVirgola", "iniziale;2025-01-01;1,5\n" + fine, "riga 2: " + formaImporto},
        CasoRifiuto{"ImportoSenzaQuattroDecimali",
                    "iniziale;2025-01-01;1.0000\nmovimento;2025-02-01;5.25\n" + fine,
                    "riga 3: " + formaImporto},
        CasoRifiuto{
            "ImportoConSeparatoreDelleMigliaia", "iniziale;2025-01-01;1,000.0000\n" + fine, "riga 2: " + formaImporto},
        CasoRifiuto{
            "ImportoOltreIlLimite", "iniziale;2025-01-01;99999999999999999.0000\n" + fine, "riga 2: " + formaImporto},
        CasoRifiuto{"RigaDiDueCelle",
                    "iniziale;2025-01-01\n" + fine,
                    "riga 2: la riga deve essere tipo;data;importo;descrizione"},
        CasoRifiuto{"RigaSempliceInUnDocumento",
                    "01/01/2025;100\n",
                    "riga 2: la riga deve essere tipo;data;importo;descrizione"},
        CasoRifiuto{"TipoSconosciuto",
                    "iniziale;2025-01-01;1.0000\nprelievo;2025-02-01;5.0000\n" + fine,
                    "riga 3: tipo di riga sconosciuto: il primo campo è iniziale, movimento, valutazione o finale"},
        CasoRifiuto{"TipoInMaiuscolo",
                    "Iniziale;2025-01-01;1.0000\n" + fine,
                    "riga 2: tipo di riga sconosciuto: il primo campo è iniziale, movimento, valutazione o finale"},
        CasoRifiuto{"DueRigheIniziali",
                    "iniziale;2025-01-01;1.0000\niniziale;2025-01-01;1.0000\n" + fine,
                    "riga 3: una sola riga iniziale, prima dei movimenti"},
        CasoRifiuto{"MovimentoPrimaDellaRigaIniziale",
                    "movimento;2025-02-01;5.0000\niniziale;2025-01-01;1.0000\n" + fine,
                    "riga 2: prima dei movimenti e della riga finale va la riga iniziale"},
        CasoRifiuto{"MovimentoDopoLaRigaFinale",
                    "iniziale;2025-01-01;1.0000\n" + fine + "movimento;2025-02-01;5.0000\n",
                    "riga 4: dopo la riga finale vengono solo valutazioni e commenti"},
        CasoRifiuto{"SenzaRigaFinale",
                    "iniziale;2025-01-01;1.0000\n# fine\n",
                    "riga 3: manca la riga finale: finale;data;importo"},
        CasoRifiuto{"ValutazioneConUnTestoTenuto",
                    "iniziale;2025-01-01;1.0000\nvalutazione;'30/06/2025;5.0000\n" + fine,
                    "riga 3: una valutazione ha data e valore, scritti AAAA-MM-GG e 1234.5000"},
        CasoRifiuto{"ValutazioneSenzaValore",
                    "iniziale;2025-01-01;1.0000\nvalutazione;2025-06-30;\n" + fine,
                    "riga 3: una valutazione ha data e valore, scritti AAAA-MM-GG e 1234.5000"}),
    nomeRiga);

struct CasoVersione : Riga {
    std::string primaRiga;
    std::string rifiuto;  // empty: read
};

class VersioneDelDocumento : public ::testing::TestWithParam<CasoVersione> {};

TEST_P(VersioneDelDocumento, SoloLaDueELeggibile)
{
    // The newline is added here, so the row whose marker ends in a carriage return really tests a
    // CRLF line. The body is valid, leaving the marker as the sole cause of a refusal.
    EXPECT_EQ(leggi(GetParam().primaRiga + "\niniziale;2025-01-01;1.0000\n" + fine, {}).rifiuto, GetParam().rifiuto);
}

const std::string versioneNonValida =
    "riga 1: segno di versione non valido: la prima riga di un documento è #morvela;documento;2";

// Trailing empty cells, a byte order mark and a CRLF ending are tolerated around version 2. A
// higher version gets its own message with the number in it, and 12 shows that the whole number is
// read, not just its first digit. Version 1, a missing number, trailing letters and a leading zero
// all count as an invalid marker.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    VersioneDelDocumento,
    ::testing::Values(
        CasoVersione{"Due", "#morvela;documento;2", ""},
        CasoVersione{"DueConCelleVuoteDelFoglio", "#morvela;documento;2;;", ""},
        CasoVersione{"DueConBomECrlf", "\xEF\xBB\xBF#morvela;documento;2\r", ""},
        CasoVersione{"Successiva",
                     "#morvela;documento;3",
                     "riga 1: documento della versione 3, scritto da un Morvela più recente: questo legge i "
                     "documenti fino alla versione 2"},
        CasoVersione{"MoltoSuccessiva",
                     "#morvela;documento;12",
                     "riga 1: documento della versione 12, scritto da un Morvela più recente: questo legge i "
                     "documenti fino alla versione 2"},
        CasoVersione{"Precedente", "#morvela;documento;1", versioneNonValida},
        CasoVersione{"SenzaNumero", "#morvela;documento;", versioneNonValida},
        CasoVersione{"NonUnNumero", "#morvela;documento;2b", versioneNonValida},
        CasoVersione{"ConZeroInTesta", "#morvela;documento;02", versioneNonValida}),
    nomeRiga);

// A plain file's initial and final dates in the shape of the window's date field, or refused;
// year-first dates in the locale's form wherever they stand.
struct CasoSemplice : Riga {
    Impostazioni impostazioni;
    std::string file;
    Campi campi;
    std::string rifiuto;
};

class DateDelFileSemplice : public ::testing::TestWithParam<CasoSemplice> {};

TEST_P(DateDelFileSemplice, NellaFormaDelCampo)
{
    const Letto letto = leggi(GetParam().file, GetParam().impostazioni);
    EXPECT_EQ(letto.rifiuto, GetParam().rifiuto);
    // Refused rows leave their expected fields empty, so there is nothing to compare for them.
    if (GetParam().rifiuto.empty()) confronta(letto.campi, GetParam().campi);
}

const std::string dataNonValida =
    "la data non è valida: servono giorno, mese e anno nell'ordine delle impostazioni del sistema";

INSTANTIATE_TEST_SUITE_P(
    Casi,
    DateDelFileSemplice,
    ::testing::Values(CasoSemplice{"CifreSingoleItaliane",
                                   impostazioniItaliane(),
                                   "1/1/2025;1000\n1/2/2025;5\n31/1/2026;1100\n",
                                   campiDi("1000", "01/01/2025", "1100", "31/01/2026", {"5"}, {"1/2/2025"}),
                                   ""},
                      CasoSemplice{"AnnoDiDueCifre",
                                   impostazioniItaliane(),
                                   "1/1/25;1000\n13/1/26;1100\n",
                                   campiDi("1000", "01/01/2025", "1100", "13/01/2026"),
                                   ""},
                      CasoSemplice{"AnnoPrimaInItaliano",
                                   impostazioniItaliane(),
                                   "2025-01-02;1000\n2025-02-03;5\n2026-01-02;1100\n",
                                   campiDi("1000", "02/01/2025", "1100", "02/01/2026", {"5"}, {"03/02/2025"}),
                                   ""},
                      CasoSemplice{"AnnoPrimaInAmericano",
                                   impostazioniAmericane(),
                                   "2025-01-02;1000\n2025-02-03;5\n2026-01-02;1100\n",
                                   campiDi("1000", "01/02/2025", "1100", "01/02/2026", {"5"}, {"02/03/2025"}),
                                   ""},
                      CasoSemplice{"AnnoPrimaInTedesco",
                                   impostazioniTedesche(),
                                   "2025-01-02;1000\n2026-01-02;1100\n",
                                   campiDi("1000", "02.01.2025", "1100", "02.01.2026"),
                                   ""},
                      CasoSemplice{"FormaDelCampoTenutaAncheNonFinita",
                                   impostazioniItaliane(),
                                   "12/03/20  ;1000\n  /  /    ;1100\n",
                                   campiDi("1000", "12/03/20  ", "1100", "  /  /    "),
                                   ""},
                      CasoSemplice{"DataInizialeNonValida",
                                   impostazioniItaliane(),
                                   "31/2/2025;1000\n01/01/2026;1100\n",
                                   {},
                                   "riga 1: " + dataNonValida},
                      CasoSemplice{"DataFinaleNonValidaNominataAllaSuaRiga",
                                   impostazioniItaliane(),
                                   "01/01/2025;1000\n# fine\n2026-13-01;1100\n\n",
                                   {},
                                   "riga 3: " + dataNonValida},
                      CasoSemplice{"DataConLOra",
                                   impostazioniItaliane(),
                                   "1/1/2025 10:30;1000\n01/01/2026;1100\n",
                                   {},
                                   "riga 1: " + dataNonValida}),
    nomeRiga);

struct CasoAmbiguo : Riga {
    Impostazioni impostazioni;
    std::string file;
    std::optional<std::size_t> riga;  // of the warning
};

class DateAmbigue : public ::testing::TestWithParam<CasoAmbiguo> {};

TEST_P(DateAmbigue, AvvisoAllaPrimaRigaAmbigua)
{
    const Letto letto = leggi(GetParam().file, GetParam().impostazioni);
    ASSERT_EQ(letto.rifiuto, "");
    if (!GetParam().riga) {
        // The streamed text is evaluated only when the check fails, that is when there is at least
        // one warning, so front() is not reached on an empty list.
        EXPECT_TRUE(letto.avvisi.empty()) << letto.avvisi.front().testo;
        return;
    }
    // Fatal, because the checks below read the first element. It also requires a single warning
    // for the whole file, however many of its dates are ambiguous.
    ASSERT_EQ(letto.avvisi.size(), 1u);
    EXPECT_EQ(letto.avvisi.front().riga, *GetParam().riga);
    // The order used for reading comes from the short date format, and the warning has to state
    // that same order.
    const bool giornoPrima = GetParam().impostazioni.formatoDataBreve.starts_with("d");
    EXPECT_NE(letto.avvisi.front().testo.find(giornoPrima ? "letta con il giorno prima del mese"
                                                          : "letta con il mese prima del giorno"),
              std::string::npos)
        << letto.avvisi.front().testo;
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    DateAmbigue,
    ::testing::Values(
        CasoAmbiguo{"PrimoDelMeseInItaliano",
                    impostazioniItaliane(),
                    "# versamenti del primo del mese\n01/01/2025;100\n01/02/2025;5\n01/12/2025;160\n",
                    3},
        CasoAmbiguo{
            "PrimoDelMeseInAmericano", impostazioniAmericane(), "01/01/2025;100\n02/01/2025;5\n12/01/2025;160\n", 2},
        CasoAmbiguo{"UnGiornoOltreIlDodiciDecide",
                    impostazioniItaliane(),
                    "01/01/2025;100\n01/02/2025;5\n15/02/2025;5\n01/12/2025;160\n",
                    std::nullopt},
        CasoAmbiguo{"AncheInFondoAlFile",
                    impostazioniAmericane(),
                    "01/02/2025;100\n03/04/2025;5\n12/31/2025;160\n",
                    std::nullopt},
        CasoAmbiguo{
            "GiornoUgualeAlMeseNonAmbiguo", impostazioniItaliane(), "01/01/2025;100\n02/02/2026;160\n", std::nullopt},
        CasoAmbiguo{"AnnoPrimaNonAmbiguo", impostazioniItaliane(), "2025-01-02;100\n2026-03-04;160\n", std::nullopt},
        CasoAmbiguo{"CifreSingole", impostazioniItaliane(), "1/1/2025;100\n3/4/25;5\n1/1/2026;160\n", 2},
        CasoAmbiguo{"DocumentoMaiAmbiguo",
                    impostazioniItaliane(),
                    "#morvela;documento;2\niniziale;2025-01-02;1.0000\nfinale;2025-03-04;2.0000\n",
                    std::nullopt}),
    nomeRiga);

// Comments, blank lines, valuations, descriptions and kept texts come back in place: an open and
// a save give the same bytes.
TEST(ContenutoDelDocumento, ApertoESalvatoUgualeByteAByte)
{
    // Each line tries something a save could lose: a semicolon inside a description, texts after
    // an apostrophe, a movement with no description, a valuation after the final line, a closing
    // blank line, and a comment ending in two carriage returns, both of which must come back.
    const std::string file =
        "#morvela;documento;2\n"
        "# Conto deposito\n"
        "\n"
        "iniziale;2025-01-02;1000.0000;Apertura del conto\n"
        "# primo semestre\n"
        "movimento;2025-03-01;-200.5000;Prelievo; per le vacanze\n"
        "valutazione;2025-06-30;950.1200;Estratto di giugno\n"
        "movimento;'1/2/3x;'abc\n"
        "movimento;2025-09-01;300.0000\n"
        "# fine, con un CR suo\r\r\n"
        "finale;2025-12-31;1150.2500;\n"
        "valutazione;2025-12-31;1150.2500\n"
        "\n";
    // The fields differ between locales, but the saved bytes must not, provided the save uses the
    // same settings as the read.
    for (const Impostazioni& impostazioni : {impostazioniItaliane(), impostazioniAmericane(), impostazioniTedesche()}) {
        SCOPED_TRACE(impostazioni.formatoDataBreve);
        const Letto letto = leggi(file, impostazioni);
        ASSERT_EQ(letto.rifiuto, "");
        // The empty description of the final line is no description: the ";" goes.
        std::string atteso = file;
        // The 11 characters are the amount, the semicolon and the newline. The search cannot hit
        // the valuation with the same amount, since no semicolon follows it there.
        atteso.replace(atteso.find("1150.2500;\n"), 11, "1150.2500\n");
        EXPECT_EQ(testoDocumento(letto.campi, impostazioni, letto.documento, 2026), atteso);
        // Valuations keep the file's own date and amount forms, so one expected list holds for all
        // three locales. They come in file order, including the one after the final line.
        EXPECT_EQ(letto.documento.valutazioni(),
                  (std::vector<Valutazione>{{"2025-06-30", "950.1200", "Estratto di giugno"},
                                            {"2025-12-31", "1150.2500", ""}}));
    }
}

// A plain file's comments and blank lines stay where they were in the document saved from it.
TEST(ContenutoDelDocumento, FileSempliceSalvatoConISuoiCommenti)
{
    const Letto letto =
        leggi("# conto\n15/01/2025;100\n\n# aggiunta\n02/07/2025;50\n01/01/2026;160\n# fine\n", impostazioniItaliane());
    ASSERT_EQ(letto.rifiuto, "");
    // The file's first and last data lines gain their type names, and its Italian dates and short
    // amounts take the fixed form: 02/07/2025;50 becomes movimento;2025-07-02;50.0000. The comment
    // after the last value stays after the final line.
    EXPECT_EQ(testoDocumento(letto.campi, impostazioniItaliane(), letto.documento, 2026),
              "#morvela;documento;2\n# conto\niniziale;2025-01-15;100.0000\n\n# aggiunta\n"
              "movimento;2025-07-02;50.0000\nfinale;2026-01-01;160.0000\n# fine\n");
}

// Edits of the lists: a description or a comment follows its line wherever it moves; a
// description leaves with a line rewritten, a comment keeps its place, and those past the
// movements left stay before the final value.
TEST(ContenutoDelDocumento, DescrizioniSeguonoLeRigheModificate)
{
    // The first comment belongs to the third movement and the second to the final line; the cases
    // below tell the two apart by moving or removing movements.
    const std::string file =
        "#morvela;documento;2\n"
        "iniziale;2025-01-15;100.0000\n"
        "movimento;2025-02-15;10.0000;uno\n"
        "movimento;2025-03-15;20.0000;due\n"
        "# prima del terzo\n"
        "movimento;2025-04-15;30.0000;tre\n"
        "# prima della fine\n"
        "finale;2026-01-15;200.0000;fine\n";
    const Letto letto = leggi(file, impostazioniItaliane());
    ASSERT_EQ(letto.rifiuto, "");

    // importi and date go together by index and must have the same length, as they replace the two
    // lists of the window.
    struct Modifica {
        const char* nome;
        std::vector<std::string> importi;
        std::vector<std::string> date;
        std::string movimenti;  // the document's lines between the initial and the final one
    };
    // A movement is recognised by its date and amount, not by its position. Moving 30 to the top
    // takes both "tre" and the comment before it along. Changing 20 to 25 drops "due", since no
    // line matches it any more, but the comment before 30 stays. When 30 itself is removed, its
    // comment falls back to just before the final value, ahead of the comment already there, so
    // the two keep their order.
    for (const Modifica& modifica : std::vector<Modifica>{
             {"riga aggiunta in testa",
              {"5", "10", "20", "30"},
              {"01/02/2025", "15/02/2025", "15/03/2025", "15/04/2025"},
              "movimento;2025-02-01;5.0000\nmovimento;2025-02-15;10.0000;uno\nmovimento;2025-03-15;20.0000;due\n"
              "# prima del terzo\nmovimento;2025-04-15;30.0000;tre\n# prima della fine\n"},
             {"riga spostata in testa con il suo commento",
              {"30", "10", "20"},
              {"15/04/2025", "15/02/2025", "15/03/2025"},
              "# prima del terzo\nmovimento;2025-04-15;30.0000;tre\nmovimento;2025-02-15;10.0000;uno\n"
              "movimento;2025-03-15;20.0000;due\n# prima della fine\n"},
             {"riga tolta davanti al commento",
              {"10", "20"},
              {"15/02/2025", "15/03/2025"},
              "movimento;2025-02-15;10.0000;uno\nmovimento;2025-03-15;20.0000;due\n# prima del terzo\n"
              "# prima della fine\n"},
             {"importo riscritto",
              {"10", "25", "30"},
              {"15/02/2025", "15/03/2025", "15/04/2025"},
              "movimento;2025-02-15;10.0000;uno\nmovimento;2025-03-15;25.0000\n# prima del terzo\n"
              "movimento;2025-04-15;30.0000;tre\n# prima della fine\n"},
             {"righe scambiate",
              {"20", "10", "30"},
              {"15/03/2025", "15/02/2025", "15/04/2025"},
              "movimento;2025-03-15;20.0000;due\nmovimento;2025-02-15;10.0000;uno\n# prima del terzo\n"
              "movimento;2025-04-15;30.0000;tre\n# prima della fine\n"},
             {"movimenti tolti",
              {"10"},
              {"15/02/2025"},
              "movimento;2025-02-15;10.0000;uno\n# prima del terzo\n# prima della fine\n"},
         }) {
        SCOPED_TRACE(modifica.nome);
        // A fresh copy for each case keeps one edit from leaking into the next. The Documento
        // stays as it was read, so testoDocumento has to match the old lines to the edited lists
        // by itself.
        Campi campi = letto.campi;
        campi.Mmovimento = modifica.importi;
        campi.Mdata = modifica.date;
        EXPECT_EQ(testoDocumento(campi, impostazioniItaliane(), letto.documento, 2026),
                  "#morvela;documento;2\niniziale;2025-01-15;100.0000\n" + modifica.movimenti +
                      "finale;2026-01-15;200.0000;fine\n");
    }
}

// Among equal lines a comment stays before the one it stood before, or the nearest.
TEST(ContenutoDelDocumento, CommentoTraRigheUguali)
{
    const std::string file =
        "#morvela;documento;2\n"
        "iniziale;2025-01-15;100.0000\n"
        "movimento;2025-02-15;10.0000\n"
        "movimento;2025-03-15;20.0000\n"
        "# prima del secondo uguale\n"
        "movimento;2025-02-15;10.0000\n"
        "finale;2026-01-15;200.0000\n";
    const Letto letto = leggi(file, impostazioniItaliane());
    ASSERT_EQ(letto.rifiuto, "");
    // Unedited, the file must come back the same, which shows that the comment is not simply put
    // before the first line with matching text.
    EXPECT_EQ(testoDocumento(letto.campi, impostazioniItaliane(), letto.documento, 2026), file);

    Campi campi = letto.campi;
    // Edits a list by copying its strings out, inserting at the front and assigning the whole list
    // back. It must be called on both lists, or amounts and dates would no longer pair up.
    const auto primaRiga = [](RigheMemo& righe, const char* testo) {
        std::vector<std::string> nuove = righe.stringhe();
        nuove.insert(nuove.begin(), testo);
        righe = nuove;
    };
    primaRiga(campi.Mmovimento, "5");
    primaRiga(campi.Mdata, "01/02/2025");
    // The equal movements go from places 1 and 3 to places 2 and 4. The comment stood before place
    // 3, which is equally far from both, so neither its text nor its old place alone can settle
    // where it goes; it must stay with the later of the two.
    EXPECT_EQ(testoDocumento(campi, impostazioniItaliane(), letto.documento, 2026),
              "#morvela;documento;2\niniziale;2025-01-15;100.0000\nmovimento;2025-02-01;5.0000\n"
              "movimento;2025-02-15;10.0000\nmovimento;2025-03-15;20.0000\n# prima del secondo uguale\n"
              "movimento;2025-02-15;10.0000\nfinale;2026-01-15;200.0000\n");
}

// Descriptions an import adds go to the lines that hold their texts, once each.
TEST(ContenutoDelDocumento, DescrizioniDiUnImportazione)
{
    Documento importato;
    // nessunMovimento marks a description not yet tied to a line, so the date and amount texts
    // decide where it goes. They are written as the window shows them, not in the file's fixed
    // form.
    importato.descrizioni = {{Documento::nessunMovimento, "15/02/2025", "10", "Bonifico"},
                             {Documento::nessunMovimento, "15/02/2025", "10", "Secondo bonifico"}};
    const Campi campi = campiDi("100",
                                "15/01/2025",
                                "200",
                                "15/01/2026",
                                {"10", "7", "10", "10"},
                                {"15/02/2025", "16/02/2025", "15/02/2025", "15/02/2025"});
    // Three movements share the same date and amount, but there are two descriptions. They are
    // used up in order: the first goes to movement 1, the second to movement 3, and movement 4
    // gets none. The 7.0000 between them does not match and stays bare.
    EXPECT_EQ(testoDocumento(campi, impostazioniItaliane(), importato, 2026),
              "#morvela;documento;2\niniziale;2025-01-15;100.0000\nmovimento;2025-02-15;10.0000;Bonifico\n"
              "movimento;2025-02-16;7.0000\nmovimento;2025-02-15;10.0000;Secondo bonifico\n"
              "movimento;2025-02-15;10.0000\nfinale;2026-01-15;200.0000\n");
}

// The values typed year by year replace the valuations at 31 December; the others and the
// comments stay where they were, and the new ones go among them by date.
struct CasoFineAnno : Riga {
    std::string file;
    std::vector<Valutazione> fineAnno;
    std::string atteso;  // the lines after the header
};

class FineAnno : public ::testing::TestWithParam<CasoFineAnno> {};

TEST_P(FineAnno, SalvatoConIValoriDiFineAnno)
{
    const std::string intestazione = "#morvela;documento;2\n";
    const Letto letto = leggi(intestazione + GetParam().file, impostazioniItaliane());
    ASSERT_EQ(letto.rifiuto, "");
    // conFineAnno returns a new Documento; the fields are still those of the reading, so any
    // change in the saved text comes from the valuations.
    const Documento nuovo = conFineAnno(letto.documento, GetParam().fineAnno);
    EXPECT_EQ(testoDocumento(letto.campi, impostazioniItaliane(), nuovo, 2026), intestazione + GetParam().atteso);
}

// Has no valuations of its own, so the rows that use it decide what, if anything, the new values
// can be placed among.
const std::string flussi2022 =
    "iniziale;2022-03-01;1000.0000\nmovimento;2023-07-01;200.0000\nfinale;2025-06-15;1500.0000\n";

// Without other valuations the new ones go just before the final line, sorted even when given as
// 2024 then 2022. With one at 2023-09-30, the value for 2022 goes before it, while that for 2023
// goes after the movement, next to the final line. A replaced value keeps the old description, as
// 1100.0000 keeps "estratto conto", and an old 31 December value missing from the new list, here
// 2023, is removed.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    FineAnno,
    ::testing::Values(
        CasoFineAnno{"SenzaValutazioniPrimaDellaFinale",
                     flussi2022 + "# fine\n",
                     {{"2024-12-31", "1400.0000", ""}, {"2022-12-31", "1100.0000", ""}},
                     "iniziale;2022-03-01;1000.0000\nmovimento;2023-07-01;200.0000\n"
                     "valutazione;2022-12-31;1100.0000\nvalutazione;2024-12-31;1400.0000\n"
                     "finale;2025-06-15;1500.0000\n# fine\n"},
        CasoFineAnno{"TraLeAltrePerData",
                     "iniziale;2022-03-01;1000.0000\nvalutazione;2023-09-30;1180.0000;trimestrale\n"
                     "movimento;2023-07-01;200.0000\nfinale;2025-06-15;1500.0000\n",
                     {{"2022-12-31", "1100.0000", ""}, {"2023-12-31", "1190.0000", ""}},
                     "iniziale;2022-03-01;1000.0000\nvalutazione;2022-12-31;1100.0000\n"
                     "valutazione;2023-09-30;1180.0000;trimestrale\nmovimento;2023-07-01;200.0000\n"
                     "valutazione;2023-12-31;1190.0000\nfinale;2025-06-15;1500.0000\n"},
        CasoFineAnno{"SostituiteConLaLoroDescrizione",
                     "iniziale;2022-03-01;1000.0000\nvalutazione;2022-12-31;1000.0000;estratto conto\n"
                     "valutazione;2023-12-31;1200.0000\nmovimento;2023-07-01;200.0000\nfinale;2025-06-15;1500.0000\n",
                     {{"2022-12-31", "1100.0000", ""}},
                     "iniziale;2022-03-01;1000.0000\nvalutazione;2022-12-31;1100.0000;estratto conto\n"
                     "movimento;2023-07-01;200.0000\nfinale;2025-06-15;1500.0000\n"},
        // A valuation kept after the final line: the later ones follow it there.
        CasoFineAnno{"DopoLaFinale",
                     flussi2022 + "valutazione;2023-09-30;1180.0000\n",
                     {{"2024-12-31", "1400.0000", ""}},
                     flussi2022 + "valutazione;2023-09-30;1180.0000\nvalutazione;2024-12-31;1400.0000\n"}),
    nomeRiga);

}  // namespace
}  // namespace morvela

// The document writer: the text it gives for the window's fields, the texts it refuses and how it
// names them, and, over thousands of generated field sets, that reading a written document gives
// back the same texts and the same Calcola, or that the writer refused a text it cannot carry.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calcolo/dettaglio.h"
#include "documento/lettorefile.h"
#include "documento/scrittorefile.h"
#include "tests/comune/impostazioniestere.h"
#include "tests/comune/impostazioniitaliane.h"
#include "tests/core/campidi.h"
#include "tests/core/riga.h"

namespace morvela {
namespace {

using namespace std::string_literals;

// Line i of a movement list rewritten, as the user would retype it.
void sostituisci(RigheMemo& righe, std::size_t i, const std::string& testo)
{
    std::vector<std::string> nuove = righe.stringhe();
    nuove[i] = testo;
    righe = nuove;
}

// The written text, or the refusal's message.
std::string scrittura(const Campi& campi,
                      const Impostazioni& impostazioni = impostazioniItaliane(),
                      const Documento& documento = {})
{
    try {
        return testoDocumento(campi, impostazioni, documento, 2026);
    } catch (const ErroreScrittura& errore) {
        return "rifiutato: "s + errore.what();
    }
}

const std::string versione = "#morvela;documento;2\n";

struct CasoTesto : Riga {
    Campi campi;
    std::string testo;
    Impostazioni impostazioni = impostazioniItaliane();
};

class TestoDelDocumento : public ::testing::TestWithParam<CasoTesto> {};

TEST_P(TestoDelDocumento, RigheInFormaFissa)
{
    EXPECT_EQ(scrittura(GetParam().campi, GetParam().impostazioni), GetParam().testo);
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    TestoDelDocumento,
    ::testing::Values(
        CasoTesto{
            "InizioMovimentiFine",
            campiDi("1000", "01/01/2025", "1150,25", "31/12/2025", {"-200,5", "300"}, {"01/03/2025", "01/09/2025"}),
            versione + "iniziale;2025-01-01;1000.0000\nmovimento;2025-03-01;-200.5000\nmovimento;2025-09-01;300.0000\n"
                       "finale;2025-12-31;1150.2500\n"},
        // The same day and amounts typed under other locales give the same document.
        CasoTesto{"StessoDocumentoInAmericano",
                  campiDi("1000", "01/01/2025", "1150.25", "12/31/2025", {"-200.5", "300"}, {"03/01/2025", "9/1/25"}),
                  versione +
                      "iniziale;2025-01-01;1000.0000\nmovimento;2025-03-01;-200.5000\nmovimento;2025-09-01;300.0000\n"
                      "finale;2025-12-31;1150.2500\n",
                  impostazioniAmericane()},
        CasoTesto{"StessoDocumentoInTedesco",
                  campiDi("1000", "01.01.2025", "1150,25", "31.12.2025", {"-200,5", "300"}, {"01.03.2025", "1.9.2025"}),
                  versione +
                      "iniziale;2025-01-01;1000.0000\nmovimento;2025-03-01;-200.5000\nmovimento;2025-09-01;300.0000\n"
                      "finale;2025-12-31;1150.2500\n",
                  impostazioniTedesche()},
        CasoTesto{"CampiVuotiDellaFinestra", Campi{}, versione + "iniziale;;\nfinale;;\n"},
        CasoTesto{"DataVuotaConAltroSeparatore",
                  campiDi("5", "  .  .    ", "6", "01.01.2026", {}, {}),
                  versione + "iniziale;;5.0000\nfinale;2026-01-01;6.0000\n",
                  impostazioniTedesche()},
        // Another separator's empty field is a text like any other under "/".
        CasoTesto{"DataVuotaDiAltroSeparatoreTenuta",
                  campiDi("5", "  .  .    ", "6", "  /  /    ", {}, {}),
                  versione + "iniziale;'  .  .    ;5.0000\nfinale;;6.0000\n"},
        CasoTesto{"PiuImportiCheDate",
                  campiDi("1", "01/01/2025", "2", "01/01/2026", {"3", "", "4"}, {"01/02/2025"}),
                  versione + "iniziale;2025-01-01;1.0000\nmovimento;2025-02-01;3.0000\nmovimento;;\nmovimento;;4.0000\n"
                             "finale;2026-01-01;2.0000\n"},
        CasoTesto{"PiuDateCheImporti",
                  campiDi("1", "01/01/2025", "2", "01/01/2026", {"3"}, {"01/02/2025", " ", "01/03/2025"}),
                  versione + "iniziale;2025-01-01;1.0000\nmovimento;2025-02-01;3.0000\nmovimento;' ;\n"
                             "movimento;2025-03-01;\nfinale;2026-01-01;2.0000\n"},
        // What is no finished date or amount is kept as typed, never read again as one.
        CasoTesto{
            "TestiNonFinitiDopoUnApostrofo",
            campiDi("1.000,5", "01/01/20  ", "#2", "31/02/2026", {"x#", "1e3"}, {" #01/02/2025", "01/02/2025 10:30"}),
            versione + "iniziale;'01/01/20  ;'1.000,5\nmovimento;' #01/02/2025;'x#\n"
                       "movimento;'01/02/2025 10:30;1000.0000\nfinale;'31/02/2026;'#2\n"},
        // Calcola refuses the text "0" where another zero passes its first check.
        CasoTesto{"SoloLoZeroScrittoComeNumero",
                  campiDi("0,0", "01/01/2025", "0", "01/01/2026", {"-0", "00"}, {"01/02/2025", "01/03/2025"}),
                  versione + "iniziale;2025-01-01;'0,0\nmovimento;2025-02-01;'-0\nmovimento;2025-03-01;'00\n"
                             "finale;2026-01-01;0.0000\n"},
        CasoTesto{"DataDelCampoNonScrittaComeIlCampo",
                  campiDi("1", "1/1/2025", "2", "", {}, {}),
                  versione + "iniziale;'1/1/2025;1.0000\nfinale;';2.0000\n"},
        CasoTesto{"TabulazioniEDiesisTenuti",
                  campiDi("1\t0",
                          "#",
                          "2",
                          "01/01/2026",
                          {},
                          {"\xEF\xBB\xBF"
                           "01/02/2025"}),
                  versione + "iniziale;'#;'1\t0\nmovimento;'\xEF\xBB\xBF"
                             "01/02/2025;\nfinale;2026-01-01;2.0000\n"}),
    nomeRiga);

struct CasoRifiuto : Riga {
    std::function<void(Campi&)> modifica;
    std::string messaggio;
};

class RifiutiDelloScrittore : public ::testing::TestWithParam<CasoRifiuto> {};

TEST_P(RifiutiDelloScrittore, NominaCampoERiga)
{
    Campi campi = campiDi("1000", "01/01/2025", "1100", "01/01/2026", {"5", "6", "7"}, {"01/02/2025", "01/03/2025"});
    GetParam().modifica(campi);
    EXPECT_EQ(scrittura(campi), "rifiutato: " + GetParam().messaggio);
}

const std::string nonConserva = ", che il file non può conservare";

INSTANTIATE_TEST_SUITE_P(
    Casi,
    RifiutiDelloScrittore,
    ::testing::Values(
        CasoRifiuto{"PuntoEVirgolaInUnaData",
                    [](Campi& c) { sostituisci(c.Mdata, 1, "01;03"); },
                    "Data del movimento, riga 2: contiene \";\"" + nonConserva},
        CasoRifiuto{"PuntoEVirgolaNelVersamento",
                    [](Campi& c) { c.Einiziale = "1;000"; },
                    "Versamento iniziale: contiene \";\"" + nonConserva},
        CasoRifiuto{"ACapoInUnImportoOltreLeDate",
                    [](Campi& c) { sostituisci(c.Mmovimento, 2, "7\n8"); },
                    "Importo del movimento, riga 3: contiene un a capo" + nonConserva},
        CasoRifiuto{"CrInFondoAlMontante",
                    [](Campi& c) { c.Efinale = "1100\r"; },
                    "Montante finale: contiene un a capo" + nonConserva},
        CasoRifiuto{"NulNellaDataFinale",
                    [](Campi& c) { c.Edataf = "\0"s + "1/01/2026"; },
                    "Data del montante finale: contiene un carattere nullo" + nonConserva},
        CasoRifiuto{"ByteNonUtf8",
                    [](Campi& c) { sostituisci(c.Mmovimento, 0, "5\xE0"); },
                    "Importo del movimento, riga 1: contiene byte che non sono testo UTF-8" + nonConserva},
        CasoRifiuto{"RigaOltreIlLimite",
                    [](Campi& c) { sostituisci(c.Mmovimento, 1, std::string(LettoreFile::massimoByteRiga, 'x')); },
                    "Importo del movimento, riga 2: con la sua riga passa 1 MiB, più di quanto una riga del "
                    "file possa conservare"},
        CasoRifiuto{"IlPrimoTestoRifiutatoNellOrdineDelFile",
                    [](Campi& c) {
                        c.Efinale = "1;1";
                        sostituisci(c.Mmovimento, 1, "6;");
                    },
                    "Importo del movimento, riga 2: contiene \";\"" + nonConserva}),
    nomeRiga);

// A line exactly at the reader's limit is written and read back whole.
TEST(LunghezzaDellaRiga, AlLimiteScrittaERiletta)
{
    Campi campi = campiDi("1", "01/01/2025", "2", "01/01/2026", {}, {"01/02/2025"});
    // "movimento;2025-02-01;'" and the text.
    campi.Mmovimento = {std::string(LettoreFile::massimoByteRiga - 22, 'x')};
    LettoreFile lettore(impostazioniItaliane());
    lettore.leggi(testoDocumento(campi, impostazioniItaliane()));
    EXPECT_EQ(lettore.fine().Mmovimento, campi.Mmovimento);
}

// Generated field sets: texts a user types or pastes into the window under an Italian locale,
// some the document cannot carry.
struct Candidato {
    std::string testo;
    bool vietato = false;
};

const std::vector<Candidato> date = {
    {"01/01/2025"},
    {"15/03/2025"},
    {"31/12/2025"},
    {"01/01/2026"},
    {""},
    {" 01/06/2025"},
    {"01/06/2025 "},
    {"  /  /    "},
    {"32/01/2025"},
    {"1/7/25"},
    {"ciao"},
    {"città"},
    {"01/01/2025 10:30"},
    {"\xEF\xBB\xBF"
     "02/02/2025"},
    {"0#"},
    {"#nota"},
    {"'01/01/2025"},
    {"a\tb"},
    {"1;2", true},
    {"x\ny", true},
    {"01/01/2025\r", true},
    {"\0"s, true},
    {"\xFF", true},
    {"\xC3", true},
};
const std::vector<Candidato> importi = {
    {"100"},
    {"-50"},
    {"7,25"},
    {"1000,5"},
    {""},
    {" "},
    {"0"},
    {"1.000,5"},
    {"abc"},
    {"#5"},
    {"€ 3"},
    {"1e3"},
    {"\t"},
    {"'3"},
    {"1;0", true},
    {"2\r\n", true},
    {"5\0"s, true},
    {"\xE2\x82", true},
};

class Generatore {
public:
    explicit Generatore(unsigned seme) : caso_(seme) {}

    // A field set, and the name of its first text the writer must refuse in the file's order.
    std::pair<Campi, std::optional<std::string>> campi()
    {
        rifiuto_.reset();
        Campi c;
        c.Edatai = dataPrincipale("Data del versamento iniziale");
        c.Einiziale = scegli(importi, "Versamento iniziale");
        const std::size_t nDate = numero(6), nImporti = numero(6);
        for (std::size_t i = 0; i < std::max(nDate, nImporti); ++i) {
            const std::string riga = ", riga " + std::to_string(i + 1);
            // Each list is drawn up to its own length; the shorter reads empty past its end.
            if (i < nDate) c.Mdata.push_back(scegli(date, "Data del movimento" + riga));
            if (i < nImporti) c.Mmovimento.push_back(scegli(importi, "Importo del movimento" + riga));
        }
        c.Edataf = dataPrincipale("Data del montante finale");
        c.Efinale = scegli(importi, "Montante finale");
        return {std::move(c), rifiuto_};
    }

private:
    std::size_t numero(std::size_t massimo) { return std::uniform_int_distribution<std::size_t>(0, massimo)(caso_); }

    std::string scegli(const std::vector<Candidato>& candidati, const std::string& nome)
    {
        // Half texts the calculation reads (the first four), mostly texts the document carries
        // (the first ten), so that many sets reach the calculation's results.
        const std::size_t tipo = numero(9);
        const Candidato& c = candidati[tipo < 5 ? numero(3) : tipo < 9 ? numero(9) : numero(candidati.size() - 1)];
        if (!rifiuto_ && c.vietato) rifiuto_ = nome;
        return c.testo;
    }

    // The window's empty field, or a text.
    std::string dataPrincipale(const std::string& nome)
    {
        if (numero(5) == 0) return dataVuota;
        return scegli(date, nome);
    }

    std::mt19937 caso_;
    std::optional<std::string> rifiuto_;
};

// What Calcola shows for the fields: its three labels, with "." for decimals whatever the
// locale, and its warnings, or its message.
std::string esitoDiCalcola(const Campi& campi, const Impostazioni& impostazioni, bool avvertenze = true)
{
    try {
        const Dettaglio d = calcolaDettaglio(
            campi, impostazioni, [] { return 2026; }, {}, Tasso::Tralascia);
        std::string esito = d.periodo + " | " + d.semplice + " | " + d.composto;
        for (char& c : esito)
            if (c == impostazioni.separatoreDecimale.front()) c = '.';
        if (avvertenze)
            for (const Avvertenza& a : d.avvertenze) esito += " | " + a.testo;
        return esito;
    } catch (const Errore& errore) {
        return "errore: " + errore.messaggio();
    }
}

Campi letti(const std::string& documento, const Impostazioni& impostazioni)
{
    LettoreFile lettore(impostazioni, 2026);
    lettore.leggi(documento);
    return lettore.fine();
}

// Saved under Italian settings and opened under each other locale in turn, saved there and
// opened under the next: the document stays the same text, and while it holds no text kept as
// typed (which each locale reads in its own way) Calcola gives the same figures everywhere.
TEST(AndataERitorno, StessoDocumentoEStessoCalcoloInOgniLinguaORifiuto)
{
    const std::vector<Impostazioni> lingue = {
        impostazioniAmericane(), impostazioniTedesche(), impostazioniSvizzere(), impostazioniItaliane()};
    Generatore generatore(20261215);
    std::size_t scritti = 0, calcolati = 0, confrontati = 0;
    for (int n = 0; n < 10000; ++n) {
        SCOPED_TRACE("field set " + std::to_string(n));
        const auto [campi, rifiuto] = generatore.campi();
        std::string documento;
        try {
            documento = testoDocumento(campi, impostazioniItaliane(), {}, 2026);
        } catch (const ErroreScrittura& errore) {
            ASSERT_TRUE(rifiuto) << "refused a text it can carry: " << errore.what();
            ASSERT_TRUE(std::string(errore.what()).starts_with(*rifiuto + ": ")) << errore.what();
            continue;
        }
        ASSERT_FALSE(rifiuto) << "wrote " << *rifiuto << " it cannot carry";
        ++scritti;

        const std::string esito = esitoDiCalcola(campi, impostazioniItaliane());
        ASSERT_EQ(esitoDiCalcola(letti(documento, impostazioniItaliane()), impostazioniItaliane()), esito);
        calcolati += !esito.starts_with("errore: ");
        const bool soloFormeFisse = documento.find(";'") == std::string::npos;
        for (const Impostazioni& lingua : lingue) {
            SCOPED_TRACE(lingua.formatoDataBreve);
            const Campi aperti = letti(documento, lingua);
            ASSERT_EQ(testoDocumento(aperti, lingua, {}, 2026), documento);
            // A refusal may word a locale's empty date field otherwise; figures must agree.
            const std::string figure = esitoDiCalcola(aperti, lingua, false);
            if (soloFormeFisse && esito.starts_with("errore: ")) {
                ASSERT_TRUE(figure.starts_with("errore: ")) << figure;
            } else if (soloFormeFisse) {
                ASSERT_EQ(figure, esitoDiCalcola(campi, impostazioniItaliane(), false));
            }
        }
        confrontati += soloFormeFisse && !esito.starts_with("errore: ");
    }
    // The generator must reach every branch: refusals, written sets, and sets Calcola computes.
    EXPECT_GT(scritti, 2000u);
    EXPECT_LT(scritti, 9500u);
    EXPECT_GT(calcolati, 200u);
    EXPECT_GT(confrontati, 100u);
    std::printf("%zu of 10000 field sets written, %zu of them calculated, %zu across locales\n",
                scritti,
                calcolati,
                confrontati);
}

}  // namespace
}  // namespace morvela

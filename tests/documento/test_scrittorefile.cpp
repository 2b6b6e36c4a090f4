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
#include "tests/comune/impostazioniitaliane.h"
#include "tests/core/campidi.h"
#include "tests/core/riga.h"

namespace morvela {
namespace {

using namespace std::string_literals;

// The written text, or the refusal's message.
std::string scrittura(const Campi& campi, const std::string& dataVuota = morvela::dataVuota)
{
    try {
        return testoDocumento(campi, dataVuota);
    } catch (const ErroreScrittura& errore) {
        return "rifiutato: "s + errore.what();
    }
}

struct CasoTesto : Riga {
    Campi campi;
    std::string testo;
    std::string dataVuota = morvela::dataVuota;
};

class TestoDelDocumento : public ::testing::TestWithParam<CasoTesto> {};

TEST_P(TestoDelDocumento, RigheDiDataEImporto)
{
    EXPECT_EQ(scrittura(GetParam().campi, GetParam().dataVuota), GetParam().testo);
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    TestoDelDocumento,
    ::testing::Values(
        CasoTesto{
            "InizioMovimentiFine",
            campiDi("1000", "01/01/2025", "1150,25", "31/12/2025", {"-200,5", "300"}, {"01/03/2025", "01/09/2025"}),
            "01/01/2025;1000\n01/03/2025;-200,5\n01/09/2025;300\n31/12/2025;1150,25\n"},
        CasoTesto{"CampiVuotiDellaFinestra", Campi{}, ";\n;\n"},
        CasoTesto{"DataVuotaConAltroSeparatore",
                  campiDi("5", "  .  .    ", "6", "01.01.2026", {}, {}),
                  ";5\n01.01.2026;6\n",
                  dataVuotaCon(".")},
        // Another separator's empty field is a text like any other under "/".
        CasoTesto{"DataVuotaDiAltroSeparatoreTenuta",
                  campiDi("5", "  .  .    ", "6", "  /  /    ", {}, {}),
                  "  .  .    ;5\n;6\n"},
        CasoTesto{"PiuImportiCheDate",
                  campiDi("1", "01/01/2025", "2", "01/01/2026", {"3", "", "4"}, {"01/02/2025"}),
                  "01/01/2025;1\n01/02/2025;3\n;\n;4\n01/01/2026;2\n"},
        CasoTesto{"PiuDateCheImporti",
                  campiDi("1", "01/01/2025", "2", "01/01/2026", {"3"}, {"01/02/2025", " ", "01/03/2025"}),
                  "01/01/2025;1\n01/02/2025;3\n ;\n01/03/2025;\n01/01/2026;2\n"},
        CasoTesto{"SpaziEDiesisNonInTestaTenuti",
                  campiDi(" 1 ", " 01/01/2025", "#2", "01/01/2026 ", {"x#"}, {" #01/02/2025"}),
                  " 01/01/2025; 1 \n #01/02/2025;x#\n01/01/2026 ;#2\n"}),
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
                    [](Campi& c) { c.Mdata[1] = "01;03"; },
                    "Data del movimento, riga 2: contiene \";\"" + nonConserva},
        CasoRifiuto{"TabulazioneNelVersamento",
                    [](Campi& c) { c.Einiziale = "1\t000"; },
                    "Versamento iniziale: contiene una tabulazione" + nonConserva},
        CasoRifiuto{"ACapoInUnImportoOltreLeDate",
                    [](Campi& c) { c.Mmovimento[2] = "7\n8"; },
                    "Importo del movimento, riga 3: contiene un a capo" + nonConserva},
        CasoRifiuto{"CrInFondoAlMontante",
                    [](Campi& c) { c.Efinale = "1100\r"; },
                    "Montante finale: contiene un a capo" + nonConserva},
        CasoRifiuto{"NulNellaDataFinale",
                    [](Campi& c) { c.Edataf = "\0"s + "1/01/2026"; },
                    "Data del montante finale: contiene un carattere nullo" + nonConserva},
        CasoRifiuto{"ByteNonUtf8",
                    [](Campi& c) { c.Mmovimento[0] = "5\xE0"; },
                    "Importo del movimento, riga 1: contiene byte che non sono testo UTF-8" + nonConserva},
        CasoRifiuto{"DataCheSembraUnCommento",
                    [](Campi& c) { c.Mdata[0] = "#01/02/2025"; },
                    "Data del movimento, riga 1: inizia con \"#\": il file la leggerebbe come un commento"},
        CasoRifiuto{"SegnoDiOrdineInTestaAlFile",
                    [](Campi& c) {
                        c.Edatai =
                            "\xEF\xBB\xBF"
                            "01/01/2025";
                    },
                    "Data del versamento iniziale: inizia con il segno di ordine dei byte" + nonConserva},
        CasoRifiuto{"DataInizialeVuotaNonDellaFinestra",
                    [](Campi& c) { c.Edatai.clear(); },
                    "Data del versamento iniziale: è vuota, e il file la rileggerebbe come una data non inserita"},
        CasoRifiuto{"RigaOltreIlLimite",
                    [](Campi& c) { c.Mmovimento[1] = std::string(LettoreFile::massimoByteRiga, '1'); },
                    "Importo del movimento, riga 2: con la sua data passa 1 MiB, più di quanto una riga del "
                    "file possa conservare"},
        CasoRifiuto{"IlPrimoTestoRifiutatoNellOrdineDelFile",
                    [](Campi& c) {
                        c.Efinale = "1;1";
                        c.Mmovimento[1] = "6;";
                    },
                    "Importo del movimento, riga 2: contiene \";\"" + nonConserva}),
    nomeRiga);

// A line exactly at the reader's limit is written and read back whole.
TEST(LunghezzaDellaRiga, AlLimiteScrittaERiletta)
{
    Campi campi = campiDi("1", "01/01/2025", "2", "01/01/2026", {}, {"01/02/2025"});
    campi.Mmovimento = {std::string(LettoreFile::massimoByteRiga - campi.Mdata[0].size() - 1, '1')};
    LettoreFile lettore;
    lettore.leggi(testoDocumento(campi));
    EXPECT_EQ(lettore.fine().Mmovimento, campi.Mmovimento);
}

// Generated field sets: texts a user types or pastes into the window, some the document cannot
// carry. Each knows where it would be refused.
struct Candidato {
    std::string testo;
    bool vietato = false;         // anywhere
    bool vietatoInTesta = false;  // at the start of a line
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
    {"#nota", false, true},
    {"# ", false, true},
    {"1;2", true},
    {"a\tb", true},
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
    {"1;0", true},
    {"\t", true},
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
        c.Edatai = dataPrincipale("Data del versamento iniziale", true);
        c.Einiziale = scegli(importi, false, "Versamento iniziale");
        const std::size_t nDate = numero(6), nImporti = numero(6);
        for (std::size_t i = 0; i < std::max(nDate, nImporti); ++i) {
            const std::string riga = ", riga " + std::to_string(i + 1);
            // Each list is drawn up to its own length; the shorter reads empty past its end.
            if (i < nDate) c.Mdata.push_back(scegli(date, true, "Data del movimento" + riga));
            if (i < nImporti) c.Mmovimento.push_back(scegli(importi, false, "Importo del movimento" + riga));
        }
        c.Edataf = dataPrincipale("Data del montante finale", false);
        c.Efinale = scegli(importi, false, "Montante finale");
        return {std::move(c), rifiuto_};
    }

private:
    std::size_t numero(std::size_t massimo) { return std::uniform_int_distribution<std::size_t>(0, massimo)(caso_); }

    std::string scegli(const std::vector<Candidato>& candidati, bool inTesta, const std::string& nome)
    {
        // Half texts the calculation reads (the first four), mostly texts the document carries
        // (the first ten), so that many sets reach the calculation's results.
        const std::size_t tipo = numero(9);
        const Candidato& c = candidati[tipo < 5 ? numero(3) : tipo < 9 ? numero(9) : numero(candidati.size() - 1)];
        if (!rifiuto_ && (c.vietato || (inTesta && c.vietatoInTesta))) rifiuto_ = nome;
        return c.testo;
    }

    // The window's empty field, or a text; an empty text (no window's) and a byte order mark in
    // front of the file are refused.
    std::string dataPrincipale(const std::string& nome, bool primaRiga)
    {
        if (numero(5) == 0) return dataVuota;
        std::string testo = scegli(date, true, nome);
        if (!rifiuto_ && (testo.empty() || (primaRiga && testo.starts_with("\xEF\xBB\xBF")))) rifiuto_ = nome;
        return testo;
    }

    std::mt19937 caso_;
    std::optional<std::string> rifiuto_;
};

// What Calcola shows for the fields: its three labels and its warnings, or its message.
std::string esitoDiCalcola(const Campi& campi)
{
    try {
        const Dettaglio d = calcolaDettaglio(
            campi, impostazioniItaliane(), [] { return 2026; }, {}, Tasso::Tralascia);
        std::string esito = d.periodo + " | " + d.semplice + " | " + d.composto;
        for (const Avvertenza& a : d.avvertenze) esito += " | " + a.testo;
        return esito;
    } catch (const Errore& errore) {
        return "errore: " + errore.messaggio();
    }
}

std::vector<std::string> senzaRigheVuoteInFondo(std::vector<std::string> righe)
{
    while (!righe.empty() && righe.back().empty()) righe.pop_back();
    return righe;
}

TEST(AndataERitorno, StessiTestiEStessoCalcoloORifiuto)
{
    Generatore generatore(20261215);
    std::size_t scritti = 0, calcolati = 0;
    for (int n = 0; n < 10000; ++n) {
        SCOPED_TRACE("field set " + std::to_string(n));
        const auto [campi, rifiuto] = generatore.campi();
        std::string documento;
        try {
            documento = testoDocumento(campi);
        } catch (const ErroreScrittura& errore) {
            ASSERT_TRUE(rifiuto) << "refused a text it can carry: " << errore.what();
            ASSERT_TRUE(std::string(errore.what()).starts_with(*rifiuto + ": ")) << errore.what();
            continue;
        }
        ASSERT_FALSE(rifiuto) << "wrote " << *rifiuto << " it cannot carry";
        ++scritti;

        LettoreFile lettore;
        lettore.leggi(documento);
        const Campi letti = lettore.fine();
        ASSERT_EQ(letti.Einiziale, campi.Einiziale);
        ASSERT_EQ(letti.Edatai, campi.Edatai);
        ASSERT_EQ(letti.Efinale, campi.Efinale);
        ASSERT_EQ(letti.Edataf, campi.Edataf);
        ASSERT_EQ(senzaRigheVuoteInFondo(letti.Mmovimento), senzaRigheVuoteInFondo(campi.Mmovimento));
        ASSERT_EQ(senzaRigheVuoteInFondo(letti.Mdata), senzaRigheVuoteInFondo(campi.Mdata));
        const std::string esito = esitoDiCalcola(campi);
        ASSERT_EQ(esitoDiCalcola(letti), esito);
        calcolati += !esito.starts_with("errore: ");
    }
    // The generator must reach every branch: refusals, written sets, and sets Calcola computes.
    EXPECT_GT(scritti, 2000u);
    EXPECT_LT(scritti, 9500u);
    EXPECT_GT(calcolati, 200u);
    std::printf("%zu of 10000 field sets written, %zu of them calculated\n", scritti, calcolati);
}

}  // namespace
}  // namespace morvela

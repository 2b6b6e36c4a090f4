// morvela-calcola prints exactly the labels Calcola writes for the fields its reader fills: the
// program is run on each file and its output compared with Calcola run here on the same fields.
// The program's path and the files' folder are compiled in.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "calcolo/calcolo.h"
#include "documento/lettorefile.h"
#include "documento/scrittorefile.h"
#include "tests/comune/impostazioniitaliane.h"
#include "tests/core/campidi.h"
#include "tests/core/riga.h"

namespace morvela {
namespace {

struct CasoEtichette : Riga {
    const char* file;
    const char* locale;
    Impostazioni impostazioni;
};

Impostazioni americane()
{
    Impostazioni impostazioni;
    impostazioni.formatoDataBreve = "M/d/yy";
    return impostazioni;
}

std::string uscitaDelProgramma(const std::string& comando)
{
#ifdef _WIN32
    // cmd.exe takes away the first and the last quote of a command that starts with one.
    const std::string riga = "\"" + comando + "\"";
#else
    const std::string& riga = comando;
#endif
    std::string uscita;
    if (FILE* tubo = popen(riga.c_str(), "r")) {
        char pezzo[4096];
        for (std::size_t letti; (letti = std::fread(pezzo, 1, sizeof pezzo, tubo)) > 0;) uscita.append(pezzo, letti);
        pclose(tubo);
    }
    return uscita;
}

class ProgrammaStampaLeEtichette : public ::testing::TestWithParam<CasoEtichette> {};

TEST_P(ProgrammaStampaLeEtichette, DiCalcolaSugliStessiCampi)
{
    const std::string programma = MORVELA_CALCOLA;
    const std::string percorso = std::string(MORVELA_FILE) + "/" + GetParam().file;

    std::ifstream file(percorso, std::ios::binary);
    ASSERT_TRUE(file) << percorso;
    LettoreFile lettore(GetParam().impostazioni);
    lettore.leggi(std::string(std::istreambuf_iterator<char>(file), {}));
    Campi campi = lettore.fine();
    Calcolo calcolo(GetParam().impostazioni);
    calcolo.bcalcolaClick(campi);

    const std::string uscita =
        uscitaDelProgramma("\"" + programma + "\" --locale " + GetParam().locale + " \"" + percorso + "\"");
    EXPECT_EQ(uscita,
              "Periodo: " + campi.Label5 + "\nSemplice: " + campi.Label7 + "\nComposto: " + campi.Label8 + "\n");
}

INSTANTIATE_TEST_SUITE_P(File,
                         ProgrammaStampaLeEtichette,
                         ::testing::Values(
                             CasoEtichette{
                                 "ItalianoCommentiETabulazioni", "commenti_tab.txt", "it_IT", impostazioniItaliane()},
                             CasoEtichette{"ItalianoBomECrlf", "bom_crlf.txt", "it_IT", impostazioniItaliane()},
                             CasoEtichette{"AmericanoMesePrima", "americano.txt", "en_US", americane()}),
                         nomeRiga);

// A document saved from the window's fields, empty lines and lists of unequal length included,
// gives the labels or the message Calcola gives for those fields.
struct CasoSalvato : Riga {
    Campi campi;
};

Campi salvati(std::vector<std::string> Mmovimento, std::vector<std::string> Mdata, std::string Edatai = "01/01/2025")
{
    return campiDi("1000", std::move(Edatai), "1150,25", "31/12/2025", std::move(Mmovimento), std::move(Mdata));
}

class DocumentoSalvato : public ::testing::TestWithParam<CasoSalvato> {};

TEST_P(DocumentoSalvato, StampaQuelloCheMostraLaFinestra)
{
    const std::string percorso = ::testing::TempDir() + "salvato_" + GetParam().nome + ".txt";
    std::ofstream(percorso, std::ios::binary) << testoDocumento(GetParam().campi, impostazioniItaliane());

    Campi campi = GetParam().campi;
    std::string atteso;
    try {
        Calcolo(impostazioniItaliane()).bcalcolaClick(campi);
        atteso = "Periodo: " + campi.Label5 + "\nSemplice: " + campi.Label7 + "\nComposto: " + campi.Label8 + "\n";
    } catch (const Errore& errore) {
        atteso = errore.messaggio();
    }
    const std::string uscita =
        uscitaDelProgramma("\"" + std::string(MORVELA_CALCOLA) + "\" --locale it_IT \"" + percorso + "\" 2>&1");
    EXPECT_NE(uscita.find(atteso), std::string::npos) << uscita;
    std::remove(percorso.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Campi,
    DocumentoSalvato,
    ::testing::Values(CasoSalvato{"Movimenti", salvati({"-200,5", "300"}, {"01/03/2025", "01/09/2025"})},
                      CasoSalvato{"ImportoVuotoChiudeIMovimenti",
                                  salvati({"-200,5", "", "300"}, {"01/03/2025", "", "01/09/2025"})},
                      CasoSalvato{"DateOltreGliImporti", salvati({"-200,5"}, {"01/03/2025", "01/09/2025"})},
                      CasoSalvato{"ImportoSenzaData", salvati({"-200,5", "300"}, {"01/03/2025"})},
                      CasoSalvato{"DataInizialeNonInserita", salvati({}, {}, dataVuota)}),
    nomeRiga);

}  // namespace
}  // namespace morvela

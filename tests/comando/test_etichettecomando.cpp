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
#include "tests/comune/impostazioniitaliane.h"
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
    std::string uscita;
    if (FILE* tubo = popen(comando.c_str(), "r")) {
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
    LettoreFile lettore;
    lettore.leggi(std::string(std::istreambuf_iterator<char>(file), {}));
    Campi campi = lettore.fine();
    Calcolo calcolo(GetParam().impostazioni);
    calcolo.bcalcolaClick(campi);

    const std::string uscita =
        uscitaDelProgramma("'" + programma + "' --locale " + GetParam().locale + " '" + percorso + "'");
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

}  // namespace
}  // namespace morvela

// An export read whole: every byte as it is on disk, and the refusals the window and
// morvela-calcola share, a missing file and one over the size limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "documento/esportazione.h"
#include "documento/sorgente.h"

namespace morvela {
namespace {

namespace fs = std::filesystem;

class LeggiEsportazione : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(cartella); }
    void TearDown() override { fs::remove_all(cartella); }

    // Empty files of this size are sparse: the limit is tested without writing 64 MiB.
    std::string fileDi(std::uintmax_t byte)
    {
        const fs::path percorso = cartella / ("esportazione-" + std::to_string(byte) + ".csv");
        std::ofstream(percorso).close();
        fs::resize_file(percorso, byte);
        return percorso.string();
    }

    std::string motivoPer(const std::string& nome)
    {
        try {
            leggiEsportazione(nome);
        } catch (const ErroreSorgente& errore) {
            EXPECT_EQ(std::string(errore.what()), nome + ": " + errore.motivo());
            return errore.motivo();
        }
        return "(letto)";
    }

    // One folder per test: ctest runs the tests of this file side by side.
    const fs::path cartella =
        fs::path(::testing::TempDir()) /
        (std::string("morvela-esportazione-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(LeggiEsportazione, OgniByteComeSulDisco)
{
    // Bigger than one piece read, with the bytes a text reading would change.
    std::string scritto = "Data;Importo\r\n";
    for (int i = 0; scritto.size() < 200'000; ++i) scritto += std::to_string(i) + ";\xE8\0\x1A\r\n";
    const fs::path percorso = cartella / "banca.csv";
    std::ofstream(percorso, std::ios::binary) << scritto;
    EXPECT_EQ(leggiEsportazione(percorso.string()), scritto);
}

TEST_F(LeggiEsportazione, FinoAlLimite)
{
    EXPECT_EQ(leggiEsportazione(fileDi(byteMassimiEsportazione)).size(), byteMassimiEsportazione);
    EXPECT_EQ(motivoPer(fileDi(byteMassimiEsportazione + 1)), "file troppo grande da importare (oltre 64 MiB)");
}

TEST_F(LeggiEsportazione, FileAssente)
{
    EXPECT_EQ(motivoPer((cartella / "assente.csv").string()), "il file non esiste");
}

}  // namespace
}  // namespace morvela

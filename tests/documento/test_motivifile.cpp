// The one table of reasons for a file the system refused, read and written, and the refusal of
// names that are not ordinary files before anything opens them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

#include "documento/fileregolare.h"
#include "documento/motivolettura.h"
#include "documento/sorgente.h"
#include "tests/core/riga.h"

namespace morvela {
namespace {

struct Motivo : Riga {
    int errore;
    std::string lettura;
    std::string scrittura;
};

class MotiviFile : public ::testing::TestWithParam<Motivo> {};

TEST_P(MotiviFile, InItaliano)
{
    EXPECT_EQ(motivoDiLettura(GetParam().errore), GetParam().lettura);
    EXPECT_EQ(motivoDiScrittura(GetParam().errore), GetParam().scrittura);
}

INSTANTIATE_TEST_SUITE_P(
    Tabella,
    MotiviFile,
    ::testing::Values(Motivo{{"DiscoPieno"}, ENOSPC, "il disco è pieno", "il disco è pieno"},
                      Motivo{{"NomeAssente"}, ENOENT, "il file non esiste", "la cartella non esiste"},
                      Motivo{
                          {"Permesso"}, EACCES, "permesso negato", "manca il permesso di scrivere in quella cartella"},
                      Motivo{{"SolaLettura"}, EROFS, "il disco è in sola lettura", "il disco è in sola lettura"},
                      Motivo{{"NomeTroppoLungo"}, ENAMETOOLONG, "nome troppo lungo", "nome troppo lungo"},
                      Motivo{{"UnaCartellaAlPosto"}, EISDIR, "è una cartella", "il nome è quello di una cartella"},
                      Motivo{{"UnFileNelPercorso"},
                             ENOTDIR,
                             "una parte del percorso non è una cartella",
                             "una parte del percorso non è una cartella"},
                      Motivo{{"TroppiFile"}, EMFILE, "troppi file aperti", "troppi file aperti"},
                      Motivo{{"FileTroppoGrande"},
                             EFBIG,
                             "il file è troppo grande per quel disco",
                             "il file è troppo grande per quel disco"}),
    nomeRiga);

// A code with no row keeps the system's own words after an Italian start, so nothing is lost.
TEST(MotiviFile, SenzaRigaDiceQuelloDelSistema)
{
    EXPECT_TRUE(motivoDiLettura(EXDEV).starts_with("impossibile leggere il file ("));
    EXPECT_TRUE(motivoDiScrittura(EXDEV).starts_with("impossibile scrivere il file ("));
}

// Windows' own file calls leave errno at 0: no "(Success)" after the reason.
TEST(MotiviFile, SenzaNumeroNonDiceSuccess)
{
    EXPECT_EQ(motivoDiLettura(0), "impossibile leggere il file");
}

struct NonRegolare : Riga {
    std::string percorso;  // "fifo", "cartella" and "file" are made in a folder of the test's own
    std::optional<std::string> motivo;
};

class FileRegolare : public ::testing::TestWithParam<NonRegolare> {};

TEST_P(FileRegolare, SiRifiutaSenzaAprirlo)
{
    const std::filesystem::path cartella = std::filesystem::temp_directory_path() /
                                           ("test_motivifile-" + GetParam().nome + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(cartella);
    std::string nome = GetParam().percorso;
    if (nome == "fifo") {
        nome = (cartella / "tubo").string();
        ASSERT_EQ(::mkfifo(nome.c_str(), 0600), 0);
    } else if (nome == "cartella") {
        nome = cartella.string();
    } else if (nome == "file") {
        nome = (cartella / "conti.txt").string();
        std::FILE* file = std::fopen(nome.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
    }
    EXPECT_EQ(motivoNonRegolare(nome), GetParam().motivo);
    if (GetParam().motivo) {
        try {
            richiediFileRegolare(nome);
            ADD_FAILURE() << "accettato";
        } catch (const ErroreSorgente& errore) {
            EXPECT_EQ(errore.what(), nome + ": " + *GetParam().motivo);
        }
    }
    std::filesystem::remove_all(cartella);
}

INSTANTIATE_TEST_SUITE_P(
    Tipi,
    FileRegolare,
    ::testing::Values(NonRegolare{{"Fifo"}, "fifo", "è una pipe (FIFO), non un file da leggere"},
                      NonRegolare{{"Dispositivo"}, "/dev/zero", "è un dispositivo, non un file da leggere"},
                      NonRegolare{{"Cartella"}, "cartella", "è una cartella"},
                      NonRegolare{{"FileOrdinario"}, "file", std::nullopt},
                      // The opening says why a missing file cannot be read.
                      NonRegolare{{"FileAssente"}, "/non/esiste.txt", std::nullopt},
                      NonRegolare{{"StandardInput"}, "-", std::nullopt}),
    nomeRiga);

}  // namespace
}  // namespace morvela

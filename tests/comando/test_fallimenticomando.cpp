// morvela-calcola where reading or writing fails, and with a file name that is not UTF-8: the
// program is started with exactly these bytes as arguments and these files as its standard streams.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/core/riga.h"

extern char** environ;

namespace morvela {
namespace {

namespace fs = std::filesystem;

struct Esecuzione {
    int stato = -1;
    std::string uscita;
    std::string errori;
};

std::string contenuto(const fs::path& percorso)
{
    std::ifstream file(percorso, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class ProgrammaCon : public ::testing::Test {
protected:
    void SetUp() override
    {
        cartella_ = fs::temp_directory_path() / ("morvela-fallimenti-" + std::to_string(::getpid()));
        fs::create_directories(cartella_);
    }
    void TearDown() override { fs::remove_all(cartella_); }

    // Runs the program in the temporary folder; standard output goes to `uscita` (a file of the
    // folder unless a path such as /dev/full is given).
    Esecuzione esegui(const std::vector<std::string>& argomenti,
                      const std::string& ingresso = "/dev/null",
                      std::string uscita = {})
    {
        const std::string fileUscita = (cartella_ / "uscita").string();
        const std::string fileErrori = (cartella_ / "errori").string();
        if (uscita.empty()) uscita = fileUscita;
        std::vector<std::string> testi{MORVELA_CALCOLA, "--locale", "it_IT"};
        testi.insert(testi.end(), argomenti.begin(), argomenti.end());
        std::vector<char*> argv;
        for (std::string& t : testi) argv.push_back(t.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t azioni;
        posix_spawn_file_actions_init(&azioni);
        posix_spawn_file_actions_addopen(&azioni, 0, ingresso.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&azioni, 1, uscita.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&azioni, 2, fileErrori.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addchdir_np(&azioni, cartella_.c_str());
        pid_t pid = 0;
        Esecuzione esito;
        if (posix_spawn(&pid, argv[0], &azioni, nullptr, argv.data(), environ) == 0) {
            int stato = 0;
            ::waitpid(pid, &stato, 0);
            esito.stato = WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
        }
        posix_spawn_file_actions_destroy(&azioni);
        if (uscita == fileUscita) esito.uscita = contenuto(fileUscita);
        esito.errori = contenuto(fileErrori);
        return esito;
    }

    // An investment of a few years with `movimenti` movements in date order: no warning, and a
    // breakdown far longer than an output buffer.
    std::string fileLungo(std::size_t movimenti)
    {
        const fs::path percorso = cartella_ / "lungo.txt";
        std::ofstream file(percorso);
        file << "01/01/2020;1000\n";
        for (std::size_t i = 0; i < movimenti; ++i) file << "01/01/2021;" << (i % 2 ? "-5" : "7,5") << '\n';
        file << "01/01/2024;1500\n";
        return percorso.filename().string();
    }

    fs::path cartella_;
};

struct CasoScrittura : Riga {
    std::vector<std::string> opzioni;
};

class ScritturaFallita : public ProgrammaCon, public ::testing::WithParamInterface<CasoScrittura> {};

// The full disk is reported once, with status 1, and the program stops there: the file after the
// long one is never read, so its error is never reported.
TEST_P(ScritturaFallita, FermaIlProgrammaESiSegnalaUnaVolta)
{
    std::vector<std::string> argomenti = GetParam().opzioni;
    argomenti.push_back(fileLungo(2000));
    argomenti.push_back("non_esiste.txt");

    const Esecuzione esito = esegui(argomenti, "/dev/null", "/dev/full");

    EXPECT_EQ(esito.stato, 1);
    EXPECT_EQ(esito.errori, "morvela-calcola: impossibile scrivere i risultati\n");
}

INSTANTIATE_TEST_SUITE_P(DiscoPieno,
                         ScritturaFallita,
                         ::testing::Values(CasoScrittura{"DettaglioTesto", {"--dettaglio"}},
                                           CasoScrittura{"DettaglioCsv", {"--dettaglio", "--formato", "csv"}},
                                           CasoScrittura{"DettaglioJson", {"--dettaglio", "--formato", "json"}}),
                         nomeRiga);

TEST_F(ProgrammaCon, IngressoStandardIlleggibileNonDaRisultati)
{
    // A folder as standard input opens but cannot be read.
    const Esecuzione esito = esegui({"-"}, cartella_.string());

    EXPECT_EQ(esito.stato, 1);
    EXPECT_EQ(esito.uscita, "");
    EXPECT_TRUE(esito.errori.starts_with("-: ")) << esito.errori;
}

TEST_F(ProgrammaCon, FileSenzaPermessoNonDaRisultati)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const std::string nome = fileLungo(1);
    fs::permissions(cartella_ / nome, fs::perms::none);

    const Esecuzione esito = esegui({nome});

    EXPECT_EQ(esito.stato, 1);
    EXPECT_EQ(esito.uscita, "");
    EXPECT_TRUE(esito.errori.starts_with(nome + ": ")) << esito.errori;
}

// A name of bytes that are not UTF-8 is written as valid UTF-8, with its bytes beside it, and the
// file that failed stays in the array with its error.
TEST_F(ProgrammaCon, NomeNonUtf8InJsonResta)
{
    const Esecuzione esito = esegui({"--formato", "json", "conti\xFF\xC3.txt"});

    EXPECT_EQ(esito.stato, 1);
    EXPECT_EQ(esito.uscita,
              "[\n"
              "  {\n"
              "    \"file\": \"conti\xEF\xBF\xBD\xEF\xBF\xBD.txt\",\n"
              "    \"fileEsadecimale\": \"636f6e7469ffc32e747874\",\n"
              "    \"errore\": {\"riga\": null, \"messaggio\": \"il file non esiste\"}\n"
              "  }\n"
              "]\n");
}

}  // namespace
}  // namespace morvela

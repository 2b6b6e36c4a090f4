// Documents whose names are not plain ASCII: the reader opens them by their UTF-8 name and names
// them unchanged in its messages, on Windows too, where the C library's narrow calls cannot.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "documento/sorgente.h"

namespace morvela {
namespace {

namespace fs = std::filesystem;

// The name as the program holds it, from a path that std::filesystem built by its own rules.
std::string utf8(const fs::path& percorso)
{
    const std::u8string testo = percorso.u8string();
    return {testo.begin(), testo.end()};
}

struct Nome {
    const char* caso;
    const char8_t* nome;
};

void PrintTo(const Nome& nome, std::ostream* uscita)
{
    *uscita << nome.caso;
}

// A folder of its own for each test, removed after it; ctest runs the tests side by side.
std::string cartellaDelTest()
{
    std::string nome = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(nome.begin(), nome.end(), '/', '-');
    return "morvela-nomi-" + nome;
}

class NomiAccentati : public ::testing::TestWithParam<Nome> {
protected:
    NomiAccentati() : cartella_(fs::temp_directory_path() / cartellaDelTest())
    {
        fs::remove_all(cartella_);
        fs::create_directories(cartella_);
    }
    ~NomiAccentati() override
    {
        std::error_code ignorato;
        fs::remove_all(cartella_, ignorato);
    }

    fs::path percorso(const std::u8string& nome) const { return cartella_ / nome; }

private:
    fs::path cartella_;
};

TEST_P(NomiAccentati, LeggeIlDocumento)
{
    const fs::path documento = percorso(GetParam().nome);
    std::ofstream(documento, std::ios::binary) << "01/01/2025;100\n02/07/2025;50\n01/01/2026;160\n";
    const Sorgente letta = leggiSorgente(utf8(documento), Impostazioni{});
    EXPECT_EQ(letta.campi.Einiziale, "100");
    EXPECT_EQ(letta.campi.Mmovimento, std::vector<std::string>{"50"});
    EXPECT_EQ(letta.campi.Efinale, "160");
}

TEST_P(NomiAccentati, NominaIlFileCheNonEsiste)
{
    const std::string nome = utf8(percorso(GetParam().nome));
    try {
        leggiSorgente(nome, Impostazioni{});
        FAIL() << "read a missing file";
    } catch (const ErroreSorgente& errore) {
        EXPECT_EQ(std::string(errore.what()), nome + ": il file non esiste");
    }
}

TEST_P(NomiAccentati, RifiutaUnaCartella)
{
    const fs::path cartella = percorso(GetParam().nome);
    fs::create_directory(cartella);
    try {
        leggiSorgente(utf8(cartella), Impostazioni{});
        FAIL() << "read a folder";
    } catch (const ErroreSorgente& errore) {
        EXPECT_EQ(errore.motivo(), "è una cartella");
    }
}

// Plain ASCII as the control; letters of the Windows-1252 code page, which a Western system's
// ANSI calls may still carry; and letters outside it, which they cannot.
INSTANTIATE_TEST_SUITE_P(Nomi,
                         NomiAccentati,
                         ::testing::Values(Nome{"ascii", u8"conto.txt"},
                                           Nome{"windows1252", u8"conto-però-€.txt"},
                                           Nome{"oltreWindows1252", u8"Łódź-ψ-→.txt"}),
                         [](const ::testing::TestParamInfo<Nome>& nome) { return std::string(nome.param.caso); });

}  // namespace
}  // namespace morvela

// A regular file's size refuses it before a byte is read; standard input and pipes are counted
// as they come.
#include "documento/esportazione.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "documento/motivolettura.h"
#include "documento/nomefile.h"
#include "documento/sorgente.h"

namespace morvela {

namespace {

struct ChiudiFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

[[noreturn]] void troppoGrande(const std::string& nome)
{
    throw ErroreSorgente(
        nome,
        std::nullopt,
        "file troppo grande da importare (oltre " + std::to_string(byteMassimiEsportazione >> 20) + " MiB)");
}

}  // namespace

std::string leggiEsportazione(const std::string& nome)
{
    std::unique_ptr<std::FILE, ChiudiFile> aperto;
    if (nome != "-") {
        std::error_code errore;
        const auto byte = std::filesystem::file_size(percorsoFile(nome), errore);
        if (!errore && byte > byteMassimiEsportazione) troppoGrande(nome);
        errno = 0;
        aperto.reset(apriFile(nome, "rb"));
        if (!aperto) throw ErroreSorgente(nome, std::nullopt, motivoDiLettura(errno));
    }
    std::FILE* file = aperto ? aperto.get() : stdin;
    std::string byte;
    char pezzo[1 << 16];
    for (;;) {
        const std::size_t letti = std::fread(pezzo, 1, sizeof pezzo, file);
        byte.append(pezzo, letti);
        if (byte.size() > byteMassimiEsportazione) troppoGrande(nome);
        if (letti < sizeof pezzo) {
            if (std::ferror(file)) throw ErroreSorgente(nome, std::nullopt, motivoDiLettura(errno));
            return byte;
        }
    }
}

}  // namespace morvela

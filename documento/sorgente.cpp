// The bytes pass once, in pieces, through a small buffer into the fields' texts, so a long file
// costs about its lists in memory, not the lists and the file. Standard C streams only, so that
// the program builds wherever the calculation does.
#include "documento/sorgente.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "documento/motivolettura.h"
#include "documento/nomefile.h"

namespace morvela {

namespace {

[[noreturn]] void nonLeggibile(const std::string& nome, int errore)
{
    throw ErroreSorgente(nome, std::nullopt, motivoDiLettura(errore));
}

struct ChiudiFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

Sorgente leggiSorgente(const std::string& nome, const Impostazioni& impostazioni)
{
    const bool standard = nome == "-";
    LettoreFile lettore(impostazioni);
    std::unique_ptr<std::FILE, ChiudiFile> aperto;
    if (!standard) {
        std::error_code errore;
        const std::filesystem::path percorso = percorsoFile(nome);
        const auto stato = std::filesystem::status(percorso, errore);
        // Opened as a file, a folder reads as empty on some systems: it is refused by name.
        if (std::filesystem::is_directory(stato)) nonLeggibile(nome, EISDIR);
        errno = 0;
        aperto.reset(apriFile(nome, "rb"));
        if (!aperto) nonLeggibile(nome, errno);
        if (std::filesystem::is_regular_file(stato)) {
            const auto byte = std::filesystem::file_size(percorso, errore);
            if (!errore) lettore.riserva(static_cast<std::size_t>(byte));
        }
    }
    std::FILE* file = standard ? stdin : aperto.get();

    try {
        char pezzo[1 << 16];
        for (;;) {
            const std::size_t letti = std::fread(pezzo, 1, sizeof pezzo, file);
            if (letti > 0) lettore.leggi({pezzo, letti});
            if (letti < sizeof pezzo) {
                if (std::ferror(file)) nonLeggibile(nome, errno);
                break;
            }
        }
        Campi campi = lettore.fine();
        return {std::move(campi), lettore.righeFlussi(), lettore.documento(), lettore.avvisi()};
    } catch (const ErroreRiga& errore) {
        throw ErroreSorgente(nome, errore.riga(), errore.what());
    }
}

}  // namespace morvela

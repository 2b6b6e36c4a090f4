// Standard C streams only, so that the readers build wherever the calculation does.
#include "documento/letturaapezzi.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "documento/motivolettura.h"
#include "documento/nomefile.h"
#include "documento/sorgente.h"

namespace morvela {

namespace {

[[noreturn]] void nonLeggibile(const std::string& nome, int errore)
{
    throw ErroreSorgente(nome, std::nullopt, motivoDiLettura(errore));
}

}  // namespace

LetturaAPezzi::LetturaAPezzi(std::string nome) : nome_(std::move(nome))
{
    if (nome_ == "-") return;
    std::error_code errore;
    const std::filesystem::path percorso = percorsoFile(nome_);
    const auto stato = std::filesystem::status(percorso, errore);
    // Opened as a file, a folder reads as empty on some systems: it is refused by name.
    if (std::filesystem::is_directory(stato)) nonLeggibile(nome_, EISDIR);
    errno = 0;
    aperto_.reset(apriFile(nome_, "rb"));
    if (!aperto_) nonLeggibile(nome_, errno);
    file_ = aperto_.get();
    if (std::filesystem::is_regular_file(stato)) {
        const auto byte = std::filesystem::file_size(percorso, errore);
        if (!errore) dimensione_ = byte;
    }
}

std::string_view LetturaAPezzi::pezzo()
{
    if (finito_) return {};
    const std::size_t letti = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    if (letti < buffer_.size()) {
        if (std::ferror(file_)) nonLeggibile(nome_, errno);
        finito_ = true;
    }
    return {buffer_.data(), letti};
}

}  // namespace morvela

// Only the file's status is asked (stat follows links, opens nothing), so the answer never waits.
#include "documento/fileregolare.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "documento/motivolettura.h"
#include "documento/nomefile.h"
#include "documento/sorgente.h"

namespace morvela {

// Sorts a name by its file type into a reason for refusing it or nothing, and the second function
// throws when there is a reason.
std::optional<std::string> motivoNonRegolare(const std::string& nome)
{
    namespace fs = std::filesystem;
    std::error_code errore;
    // This overload of status does not throw: a missing file or a failed query comes back as type
    // not_found or none, which falls to the default and gives no reason.
    switch (fs::status(percorsoFile(nome), errore).type()) {
        case fs::file_type::directory: return motivoDiLettura(EISDIR);
        case fs::file_type::fifo: return "è una pipe (FIFO), non un file da leggere";
        case fs::file_type::character:
        case fs::file_type::block: return "è un dispositivo, non un file da leggere";
        case fs::file_type::socket: return "è un socket, non un file da leggere";
        default: return std::nullopt;
    }
}

void richiediFileRegolare(const std::string& nome)
{
    if (auto motivo = motivoNonRegolare(nome)) throw ErroreSorgente(nome, std::nullopt, *motivo);
}

}  // namespace morvela

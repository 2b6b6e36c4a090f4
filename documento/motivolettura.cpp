#include "documento/motivolettura.h"

#include <cerrno>
#include <cstring>
#include <optional>

namespace morvela {

namespace {

struct Motivo {
    int errore;
    const char* lettura;
    const char* scrittura;  // null when it is the same as reading's
};

// One row per error code a user meets; a name that cannot be read and one that cannot be written
// differ only where the code means something else for each.
constexpr Motivo motivi[] = {
    {ENOENT, "il file non esiste", "la cartella non esiste"},
    {EACCES, "permesso negato", "manca il permesso di scrivere in quella cartella"},
    {EPERM, "permesso negato", "manca il permesso di scrivere in quella cartella"},
    {EROFS, "il disco è in sola lettura", nullptr},
    {ENOSPC, "il disco è pieno", nullptr},
#ifdef EDQUOT  // Windows has no disk quotas in errno
    {EDQUOT, "lo spazio concesso sul disco è esaurito", nullptr},
#endif
    {EFBIG, "il file è troppo grande per quel disco", nullptr},
    {EISDIR, "è una cartella", "il nome è quello di una cartella"},
    {ENOTDIR, "una parte del percorso non è una cartella", nullptr},
    {EEXIST, "c'è già un file con quel nome", nullptr},
    {ENAMETOOLONG, "nome troppo lungo", nullptr},
    {EINVAL, "il nome non è valido su quel disco", nullptr},
    {ELOOP, "troppi collegamenti simbolici nel percorso", nullptr},
    {EBUSY, "il file è in uso", nullptr},
    {ETXTBSY, "il file è in uso", nullptr},
    {EMFILE, "troppi file aperti", nullptr},
    {ENFILE, "troppi file aperti", nullptr},
    {ENOMEM, "memoria insufficiente", nullptr},
    {EIO, "il disco non ha risposto (errore di lettura o scrittura)", nullptr},
    {ENXIO, "il dispositivo non è collegato", nullptr},
    {ENODEV, "il dispositivo non è collegato", nullptr},
};

std::optional<Motivo> cerca(int errore)
{
    for (const Motivo& motivo : motivi)
        if (motivo.errore == errore) return motivo;
    return std::nullopt;
}

}  // namespace

std::string motivoDiLettura(int errore)
{
    if (const auto motivo = cerca(errore)) return motivo->lettura;
    // No error number (a call that does not set one): the system's text would say "Success".
    if (errore == 0) return "impossibile leggere il file";
    return std::string("impossibile leggere il file (") + std::strerror(errore) + ")";
}

std::string motivoDiScrittura(int errore)
{
    if (const auto motivo = cerca(errore)) return motivo->scrittura ? motivo->scrittura : motivo->lettura;
    return std::string("impossibile scrivere il file (") + std::strerror(errore) + ")";
}

}  // namespace morvela

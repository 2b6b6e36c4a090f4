#include "documento/motivolettura.h"

#include <cerrno>
#include <cstring>

namespace morvela {

std::string motivoDiLettura(int errore)
{
    switch (errore) {
        case ENOENT: return "il file non esiste";
        case EACCES:
        case EPERM: return "permesso negato";
        case EISDIR: return "è una cartella";
        case ENOTDIR: return "una parte del percorso non è una cartella";
        case ENAMETOOLONG: return "nome troppo lungo";
        case ELOOP: return "troppi collegamenti simbolici nel percorso";
        case EIO: return "errore di lettura del dispositivo";
        case EMFILE:
        case ENFILE: return "troppi file aperti";
        case ENOMEM: return "memoria insufficiente";
        default: return std::string("impossibile leggere il file (") + std::strerror(errore) + ")";
    }
}

}  // namespace morvela

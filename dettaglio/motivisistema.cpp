// The error codes a save can meet: missing or read-only places, a full disk, a bad name.
#include "dettaglio/motivisistema.h"

#include <cerrno>

std::string motivoDiSistema(int codice)
{
    switch (codice) {
        case ENOENT: return "la cartella non esiste";
        case EACCES:
        case EPERM: return "manca il permesso di scrivere in quella cartella";
        case EROFS: return "il disco è in sola lettura";
        case ENOSPC: return "il disco è pieno";
#ifdef EDQUOT  // Windows has no disk quotas in errno
        case EDQUOT: return "lo spazio concesso sul disco è esaurito";
#endif
        case EFBIG: return "il file è troppo grande per quel disco";
        case EISDIR: return "il nome è quello di una cartella";
        case ENOTDIR: return "una parte del percorso non è una cartella";
        case ENAMETOOLONG: return "il nome è troppo lungo";
        case EINVAL: return "il nome non è valido su quel disco";
        case EBUSY:
        case ETXTBSY: return "il file è in uso";
        case EMFILE:
        case ENFILE: return "ci sono troppi file aperti";
        case EIO: return "il disco non ha risposto (errore di lettura o scrittura)";
        default: return {};
    }
}

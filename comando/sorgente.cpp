// Plain read(2) in pieces: the bytes pass once through a small buffer into the fields' texts,
// so a long file costs about its lists in memory, not the lists and the file.
#include "comando/sorgente.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "comando/lettorefile.h"

namespace morvela::comando {

namespace {

// The shortest movement line one is likely to meet ("1/1/25;5\n" and a little): a file's size
// over it reserves the lists at once for nearly every file.
constexpr std::size_t byteRigaStimati = 10;

[[noreturn]] void nonLeggibile(const std::string& nome, int errore) {
    const char* motivo = errore == ENOENT  ? "il file non esiste"
                         : errore == EACCES ? "permesso negato"
                         : errore == EISDIR ? "è una cartella"
                                            : "impossibile leggere il file";
    throw ErroreSorgente(nome + ": " + motivo);
}

// Closes a descriptor the program opened, never standard input.
class Descrittore {
public:
    explicit Descrittore(int fd) : fd_(fd) {}
    ~Descrittore() {
        if (fd_ != STDIN_FILENO) ::close(fd_);
    }
    Descrittore(const Descrittore&) = delete;
    Descrittore& operator=(const Descrittore&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

}  // namespace

Campi leggiSorgente(const std::string& nome) {
    const int fd = nome == "-" ? STDIN_FILENO : ::open(nome.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) nonLeggibile(nome, errno);
    const Descrittore descrittore(fd);

    LettoreFile lettore;
    struct stat stato {};
    if (::fstat(fd, &stato) == 0) {
        if (S_ISDIR(stato.st_mode)) nonLeggibile(nome, EISDIR);
        if (S_ISREG(stato.st_mode)) lettore.riserva(static_cast<std::size_t>(stato.st_size) / byteRigaStimati);
    }
    try {
        char pezzo[1 << 16];
        for (;;) {
            const ssize_t letti = ::read(fd, pezzo, sizeof pezzo);
            if (letti == 0) break;
            if (letti < 0) {
                if (errno == EINTR) continue;
                nonLeggibile(nome, errno);
            }
            lettore.leggi({pezzo, static_cast<std::size_t>(letti)});
        }
        return lettore.fine();
    } catch (const ErroreRiga& errore) {
        throw ErroreSorgente(nome + ":" + std::to_string(errore.riga()) + ": " + errore.what());
    }
}

}  // namespace morvela::comando

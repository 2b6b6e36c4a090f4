// The errno a failed step leaves is mapped through the table; Windows often leaves none when a
// folder on the path is missing or is a file, so the path itself is looked at next, and last the
// kind of failure Qt saw.
#include "fileqt/salvataggio.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#include "documento/motivolettura.h"

namespace {

QString dallaTabella(int errore)
{
    return QString::fromStdString(morvela::motivoDiScrittura(errore));
}

// What is wrong with the path itself, if anything. Looks up from the file's folder to the first
// thing that exists.
QString motivoDelPercorso(const QString& nome)
{
    if (QFileInfo(nome).isDir()) return dallaTabella(EISDIR);
    QString sopra = QFileInfo(nome).absolutePath();
    for (bool manca = false;; manca = true) {
        const QFileInfo cartella(sopra);
        if (cartella.isDir()) return manca ? dallaTabella(ENOENT) : QString();
        if (cartella.exists()) return dallaTabella(ENOTDIR);
        if (cartella.absolutePath() == sopra) return dallaTabella(ENOENT);
        sopra = cartella.absolutePath();
    }
}

QString motivo(const QFileDevice& file, int errore)
{
    // A write the system cut short (a file size limit, a full disk) leaves Qt without an error but
    // errno set: the system's reason comes first.
    if (errore != 0) return dallaTabella(errore);
    if (file.error() == QFileDevice::NoError) return QStringLiteral("il contenuto non si è potuto comporre");
    if (const QString testo = motivoDelPercorso(file.fileName()); !testo.isEmpty()) return testo;
    switch (file.error()) {
        case QFileDevice::OpenError: return QStringLiteral("il file non si può aprire");
        case QFileDevice::ResourceError:
            return QStringLiteral("mancano risorse del sistema (spazio su disco o memoria)");
        case QFileDevice::WriteError: return QStringLiteral("la scrittura non è riuscita");
        default: return QStringLiteral("il sistema ha rifiutato la scrittura");
    }
}

}  // namespace

std::optional<QString> salvaFile(const QString& percorso, const std::function<bool(QIODevice&)>& contenuto)
{
    QSaveFile file(percorso);
    // Each step starts with errno cleared, so the reason given is the failing step's own.
    const auto passo = [](const auto& fai) {
        errno = 0;
        return fai();
    };
    // The buffer is flushed apart: a write that fails while commit() flushes it (a full disk) is
    // not reported by commit() in every Qt 6, which then puts the cut file in place.
    if (passo([&] { return file.open(QIODevice::WriteOnly); }) && passo([&] { return contenuto(file); }) &&
        passo([&] { return file.flush(); }) && passo([&] { return file.commit(); }))
        return std::nullopt;
    const int errore = errno;
    return motivo(file, errore);
}

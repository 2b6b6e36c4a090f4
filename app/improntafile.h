// ImprontaFile: what tells a file on disk changed since Morvela last read or wrote it — its time
// of change and size. Every save goes through a new file put in the old one's place, so another
// window's or program's save changes at least the time.
#pragma once

#include <QString>

struct ImprontaFile {
    bool esiste = false;
    qint64 modificato = 0;  // milliseconds since 1970
    qint64 byte = 0;

    static ImprontaFile di(const QString& percorso);

    friend bool operator==(const ImprontaFile&, const ImprontaFile&) = default;
};

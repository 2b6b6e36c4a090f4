/*
 * Reads a file's change time and size afresh; a missing file gives the default value.
 */
#include "app/improntafile.h"

#include <QFileInfo>

ImprontaFile ImprontaFile::di(const QString& percorso)
{
    const QFileInfo file(percorso);
    if (!file.exists()) return {};
    return {true, file.lastModified().toMSecsSinceEpoch(), file.size()};
}

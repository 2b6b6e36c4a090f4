/*
 * The folder passes between the two functions through one QSettings key and is checked on disk at
 * each read.
 */
#include "fileqt/cartelladialoghi.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

constexpr char chiave[] = "dialoghi/cartella";

}  // namespace

QString cartellaDialoghi()
{
    // A remembered folder removed since would open the dialog somewhere unexpected.
    const QString ricordata = QSettings().value(chiave).toString();
    if (!ricordata.isEmpty() && QFileInfo(ricordata).isDir()) return ricordata;
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location can be named without existing.
    return QFileInfo(documenti).isDir() ? documenti : QDir::homePath();
}

void ricordaCartellaDialoghi(const QString& fileScelto)
{
    // Kept absolute, so a later run's working directory does not matter.
    QSettings().setValue(chiave, QFileInfo(fileScelto).absolutePath());
}

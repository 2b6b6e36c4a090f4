// "morvela FILE": the program starts with the document open, its name in the title.
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/avvio.h"
#include "app/formcalcolo.h"
#include "app/memo.h"

int main()
{
    QTemporaryDir cartella;
    // The recent documents go to a settings file of the test's own, never to the user's settings
    // (on Windows, the registry).
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, cartella.path());
    // Recovery copies too, so none left by a program killed elsewhere is offered here.
    qputenv("XDG_DATA_HOME", QFile::encodeName(cartella.path()));
    const QString percorso = cartella.filePath(QStringLiteral("conti.morvela"));
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly) || file.write("01/01/2020;1000\n01/06/2020;-50\n31/12/2024;1200\n") < 0)
        return 1;
    file.close();

    const QByteArray argomento = QFile::encodeName(percorso);
    char programma[] = "morvela";
    char* argv[] = {programma, const_cast<char*>(argomento.constData()), nullptr};
    QStringList trovati;
    eseguiMorvela(2, argv, [&trovati](TFormcalcolo& finestra) {
        trovati << finestra.windowTitle() << finestra.findChild<QLineEdit*>(QStringLiteral("Einiziale"))->text()
                << finestra.findChild<QLineEdit*>(QStringLiteral("Efinale"))->text()
                << QString::fromStdString(finestra.findChild<TMemo*>(QStringLiteral("Mmovimento"))->righe().at(0));
        QTimer::singleShot(0, &finestra, &QWidget::close);
    });
    const QStringList attesi{QStringLiteral("conti.morvela[*] — Morvela"), "1000", "1200", "-50"};
    if (trovati != attesi) {
        std::fprintf(
            stderr, "atteso [%s], trovato [%s]\n", qPrintable(attesi.join('|')), qPrintable(trovati.join('|')));
        return 1;
    }
    return 0;
}

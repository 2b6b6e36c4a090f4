// The window tests' fixture.
#include "tests/gui/finestradiprova.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTest>

#include "app/recupero.h"

QStringList TFinestraDiProva::etichette() const
{
    return {w<QLabel>("Label5")->text(), w<QLabel>("Label7")->text(), w<QLabel>("Label8")->text()};
}

QStringList TFinestraDiProva::righe(const QString& nome) const
{
    QStringList risultato;
    for (const std::string& riga : memo(nome)->righe()) risultato.append(QString::fromStdString(riga));
    return risultato;
}

void TFinestraDiProva::initTestCase()
{
    // The error boxes take their caption from the application's name.
    QApplication::setApplicationName(QStringLiteral("Morvela"));
    QApplication::setOrganizationName(QStringLiteral("Morvela"));
    QVERIFY(impostazioniSalvate.isValid());
    // Settings in a file of the test's own: Windows keeps the program's in the registry, one
    // place for every test running at once.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, impostazioniSalvate.path());
    // Recovery copies in a folder of the test's own, never the user's nor another test's.
    qputenv("XDG_DATA_HOME", QFile::encodeName(impostazioniSalvate.filePath(QStringLiteral("dati"))));
}

void TFinestraDiProva::init()
{
    QSettings().clear();
    QDir(TRecupero::cartella()).removeRecursively();
    finestra = std::make_unique<TFormcalcolo>(impostazioniItaliane());
    finestra->show();
    finestra->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(finestra.get()));
}

void TFinestraDiProva::cleanup()
{
    finestra.reset();
}

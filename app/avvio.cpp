// Starts the application titled "Morvela" with its settings' place and Qt's own texts in Italian,
// creates the main window (which creates the hidden about box), offers back what a Morvela that
// ended without saving left, opens the document named on the command line, if any, and runs the
// message loop until the main window closes.
#include "app/avvio.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/formcalcolo.h"

void caricaTraduzioniQt(QCoreApplication& applicazione)
{
    // Without a catalogue Qt's own dialogs and buttons speak English, whatever the system's language.
    // It is looked for where Qt keeps its catalogues, else inside the program (the Windows build).
    auto* traduttore = new QTranslator(&applicazione);
    for (const QString& cartella :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral(":/traduzioni")}) {
        if (traduttore->load(
                QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"), cartella)) {
            QCoreApplication::installTranslator(traduttore);
            return;
        }
    }
}

int eseguiMorvela(int argc, char** argv, const std::function<void(TFormcalcolo&)>& dopoAvvio)
{
    QApplication applicazione(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvela"));
    // Where the settings go: ~/.config/Morvela/Morvela.conf on Linux.
    QApplication::setOrganizationName(QStringLiteral("Morvela"));
    caricaTraduzioniQt(applicazione);
    // Ties the windows to the menu entry, and so to its icon, on the task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Morvela"));
    TFormcalcolo Formcalcolo;
    Formcalcolo.show();
    Formcalcolo.offriRecupero();
    // "morvela FILE", as a file manager starts it: the document opens in the shown window, so a
    // file that cannot be read says why over it and leaves the fields empty.
    const QStringList argomenti = QCoreApplication::arguments();
    if (argomenti.size() > 1) Formcalcolo.apriDocumento(argomenti.at(1));
    if (dopoAvvio) dopoAvvio(Formcalcolo);
    return QApplication::exec();
}

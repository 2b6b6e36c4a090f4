// Starts the application titled "Morvela" with its settings' place, creates the main window
// (which creates the hidden about box) and runs the message loop until the main window closes.
#include "app/avvio.h"

#include <QApplication>

#include "app/formcalcolo.h"

int eseguiMorvela(int argc, char** argv, const std::function<void(TFormcalcolo&)>& dopoAvvio)
{
    QApplication applicazione(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvela"));
    // Where the settings go: ~/.config/Morvela/Morvela.conf on Linux.
    QApplication::setOrganizationName(QStringLiteral("Morvela"));
    // Ties the windows to the menu entry, and so to its icon, on the task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Morvela"));
    TFormcalcolo Formcalcolo;
    Formcalcolo.show();
    if (dopoAvvio) dopoAvvio(Formcalcolo);
    return QApplication::exec();
}

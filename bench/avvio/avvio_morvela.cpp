// Morvela started exactly as the program starts, quitting as soon as its main window is shown.
#include <QApplication>
#include <QTimer>

#include "app/avvio.h"
#include "app/formcalcolo.h"

int main(int argc, char** argv)
{
    return eseguiMorvela(
        argc, argv, [](TFormcalcolo& formcalcolo) { QTimer::singleShot(0, &formcalcolo, &QApplication::quit); });
}

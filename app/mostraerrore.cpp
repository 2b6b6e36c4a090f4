// The error box's text, with its closing full stop, and the box shown until dismissed.
#include "app/mostraerrore.h"

#include <QWidget>

#include "accessibile/ritornofuoco.h"
#include "app/scatolaerrore.h"

QString testoErrore(const QString& messaggio)
{
    // The rule is the calculation's, shared with the command-line program.
    return QString::fromStdString(morvela::testoErrore(messaggio.toStdString()));
}

void mostraErrore(QWidget* finestra, const QString& messaggio)
{
    TScatolaErrore scatola(testoErrore(messaggio), finestra ? finestra->window() : nullptr);
    // The window that had the focus gets it back, and with it the field that was refused.
    const TRitornoFuoco ritorno;
    scatola.exec();
}

// The one error display of the program: every failure of a command or of a date field ends up
// here, as a modal box captioned with the application's title. No exception is let through to
// Qt's event loop.
#pragma once

#include <QString>
#include <exception>

#include "calcolo/errore.h"

class QWidget;

// The message as the box shows it: a full stop is added when the message is not empty and its
// last character's code is above that of "." (so a message ending in ".", ")" or "'" gets none).
QString testoErrore(const QString& messaggio);

// A modal box with a stop icon and one OK button; every window of the program is disabled
// until it is dismissed. However long the message, the box fits the screen.
void mostraErrore(QWidget* finestra, const QString& messaggio);

// Runs a command; if it throws, the rest of it is abandoned and the message is shown.
template <typename Comando>
void eseguiMostrandoErrori(QWidget* finestra, Comando&& comando)
{
    try {
        comando();
    } catch (const morvela::Errore& errore) {
        // The message may quote a text holding a NUL: it is taken whole, not up to the NUL.
        mostraErrore(finestra, QString::fromStdString(errore.messaggio()));
    } catch (const std::exception& errore) {
        mostraErrore(finestra, QString::fromUtf8(errore.what()));
    }
}

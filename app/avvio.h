// The program entry, shared by the program and by the helpers that time its start-up or take
// its pictures: they pass a step to run once the main window is shown.
#pragma once

#include <functional>

class QCoreApplication;
class TFormcalcolo;

// Qt's standard dialogs and buttons (file choice, the question before replacing a file, Sì/No) in
// Italian, like the rest of the program, when Qt's Italian catalogue is installed.
void caricaTraduzioniQt(QCoreApplication& applicazione);

int eseguiMorvela(int argc, char** argv, const std::function<void(TFormcalcolo&)>& dopoAvvio = {});

// The program entry, shared by the program and by the helpers that time its start-up or take
// its pictures: they pass a step to run once the main window is shown.
#pragma once

#include <functional>

class TFormcalcolo;

int eseguiMorvela(int argc, char** argv, const std::function<void(TFormcalcolo&)>& dopoAvvio = {});

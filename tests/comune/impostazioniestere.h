// The settings of American, German and Swiss French systems, for the tests that save under one
// locale and read under another.
#pragma once

#include "calcolo/impostazioni.h"

inline morvela::Impostazioni impostazioniAmericane()
{
    morvela::Impostazioni impostazioni;
    impostazioni.formatoDataBreve = "M/d/yyyy";
    return impostazioni;
}

inline morvela::Impostazioni impostazioniTedesche()
{
    morvela::Impostazioni impostazioni;
    impostazioni.separatoreDecimale = ",";
    impostazioni.separatoreData = ".";
    impostazioni.formatoDataBreve = "dd.MM.yyyy";
    return impostazioni;
}

// As the window reads fr_CH.
inline morvela::Impostazioni impostazioniSvizzere()
{
    morvela::Impostazioni impostazioni;
    impostazioni.separatoreDecimale = ",";
    impostazioni.separatoreData = ".";
    impostazioni.formatoDataBreve = "dd.MM.yy";
    return impostazioni;
}

// The settings of an Italian system, as the window reads them from Qt's Italian locale (the
// window tests check that the two agree): one definition for the tests, the benchmarks and the
// fuzz targets, none of which needs Qt to have them.
#pragma once

#include "calcolo/impostazioni.h"

inline morvela::Impostazioni impostazioniItaliane()
{
    morvela::Impostazioni impostazioni;
    impostazioni.separatoreDecimale = ",";
    impostazioni.separatoreData = "/";
    impostazioni.formatoDataBreve = "dd/MM/yy";
    return impostazioni;
}

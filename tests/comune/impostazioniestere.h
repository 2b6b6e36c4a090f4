// The settings of American, German and Swiss French systems, for the tests that save under one
// locale and read under another.
#pragma once

#include "calcolo/impostazioni.h"

inline morvela::Impostazioni impostazioniAmericane()
{
    return {".", "/", "M/d/yyyy"};
}

inline morvela::Impostazioni impostazioniTedesche()
{
    return {",", ".", "dd.MM.yyyy"};
}

// As the window reads fr_CH.
inline morvela::Impostazioni impostazioniSvizzere()
{
    return {",", ".", "dd.MM.yy"};
}

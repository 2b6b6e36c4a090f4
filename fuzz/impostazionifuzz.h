// The locale settings the fuzz targets try: one byte of the input picks them.
#pragma once

#include <cstdint>

#include "calcolo/impostazioni.h"
#include "tests/comune/impostazioniitaliane.h"

namespace morvela::fuzz {

inline Impostazioni impostazioniDa(std::uint8_t scelta)
{
    Impostazioni impostazioni;  // American defaults: month first, "." for decimals
    switch (scelta % 3) {
        case 1: impostazioni = impostazioniItaliane(); break;
        case 2:
            impostazioni.separatoreDecimale = ",";
            impostazioni.separatoreData = "-";
            impostazioni.formatoDataBreve = "yyyy-mm-dd";
            impostazioni.separatoreOra = ".";
            break;
        default: break;
    }
    return impostazioni;
}

}  // namespace morvela::fuzz

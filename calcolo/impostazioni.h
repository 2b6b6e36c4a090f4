// Locale settings that every conversion of the calculation follows. They are passed in explicitly
// so that tests can use Italian, American and German settings side by side.
#pragma once

#include <string>

namespace morvela {

struct Impostazioni {
    std::string separatoreDecimale = ".";
    std::string separatoreData = "/";
    // Short date pattern; only the first of the letters D, M, Y or E decides the order of a date.
    std::string formatoDataBreve = "m/d/yy";
    std::string separatoreOra = ":";
    std::string simboloAM = "AM";
    std::string simboloPM = "PM";
};

// The order in which the three numbers of a date are read and written.
enum class OrdineData { GiornoMeseAnno, MeseGiornoAnno, AnnoMeseGiorno };

OrdineData ordineData(const Impostazioni& impostazioni);

}  // namespace morvela

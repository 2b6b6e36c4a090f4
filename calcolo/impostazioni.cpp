// The order of a date's numbers, taken from the locale's short date pattern.
#include "calcolo/impostazioni.h"

namespace morvela {

OrdineData ordineData(const Impostazioni& impostazioni)
{
    // Only the first letter that names a part of a date counts; "E" is the era of a year-first
    // pattern. A pattern without any of them reads month first, like the default "m/d/yy".
    for (const char lettera : impostazioni.formatoDataBreve) {
        switch (lettera) {
            case 'D':
            case 'd': return OrdineData::GiornoMeseAnno;
            case 'M':
            case 'm': return OrdineData::MeseGiornoAnno;
            case 'Y':
            case 'y':
            case 'E':
            case 'e': return OrdineData::AnnoMeseGiorno;
            default: break;
        }
    }
    return OrdineData::MeseGiornoAnno;
}

}  // namespace morvela

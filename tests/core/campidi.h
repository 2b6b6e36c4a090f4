// campiDi: the window's fields for a core test in one call: the four main fields and, if any,
// the two movement lists.
#pragma once

#include <string>
#include <vector>

#include "calcolo/campi.h"

namespace morvela {

inline Campi campiDi(std::string iniziale,
                     std::string datai,
                     std::string finale,
                     std::string dataf,
                     std::vector<std::string> importi = {},
                     std::vector<std::string> date = {})
{
    Campi c;
    c.Einiziale = std::move(iniziale);
    c.Edatai = std::move(datai);
    c.Efinale = std::move(finale);
    c.Edataf = std::move(dataf);
    c.Mmovimento = std::move(importi);
    c.Mdata = std::move(date);
    return c;
}

}  // namespace morvela

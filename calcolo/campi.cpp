// Reading a memo line by index, as the movement lists are read.
#include "calcolo/campi.h"

namespace morvela {

std::string_view riga(const RigheMemo& righe, std::size_t i)
{
    return i < righe.size() ? righe[i] : std::string_view();
}

}  // namespace morvela

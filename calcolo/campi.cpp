// Reading a memo line by index, as the movement lists are read.
#include "calcolo/campi.h"

namespace morvela {

const std::string& riga(const std::vector<std::string>& righe, std::size_t i)
{
    static const std::string vuota;
    return i < righe.size() ? righe[i] : vuota;
}

}  // namespace morvela

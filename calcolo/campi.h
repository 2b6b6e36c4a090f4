// The main window's fields as the calculation sees them. The windows copy their texts in and the
// results out; tests fill them directly.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "calcolo/righememo.h"

namespace morvela {

// The text of an untouched date field with "/" as the date separator.
inline constexpr const char* dataVuota = "  /  /    ";

struct Campi {
    std::string Einiziale;
    std::string Edatai = dataVuota;
    std::string Efinale;
    std::string Edataf = dataVuota;
    std::string Emovimento;
    std::string Emovimentodata = dataVuota;
    RigheMemo Mmovimento;
    RigheMemo Mdata;
    std::string Label5;
    std::string Label7;
    std::string Label8;
};

// Line i of a memo; past the last line it reads empty.
std::string_view riga(const RigheMemo& righe, std::size_t i);

}  // namespace morvela

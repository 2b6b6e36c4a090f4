// What the fuzz targets accept as the end of a command: results, or an error whose message is one
// the program documents. Anything else aborts, so that libFuzzer keeps the input.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvela::fuzz {

// Aborts unless the message is one of the fixed messages or a conversion message quoting one
// of the texts the command read.
void richiediMessaggioNoto(std::string_view messaggio, const std::vector<std::string>& testiLetti);

// Aborts with the reason on standard error.
[[noreturn]] void guasto(std::string_view motivo, std::string_view dettaglio);

}  // namespace morvela::fuzz

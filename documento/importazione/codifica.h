// The text encodings bank exports come in, and their conversion to UTF-8. Windows-1252 goes
// through a table of its own so that this library needs no Qt.
#pragma once

#include <string>
#include <string_view>

namespace morvela {

enum class Codifica { Utf8, Utf8ConBom, Windows1252 };

// A byte-order mark says UTF-8; otherwise text that is valid UTF-8 is taken as such, and any
// other is Windows-1252, which gives every byte a character.
Codifica rilevaCodifica(std::string_view byte);

// The bytes as UTF-8, the mark dropped. Bytes that are not valid in the given encoding become
// U+FFFD, so a wrong choice shows in the preview instead of failing.
std::string inUtf8(std::string_view byte, Codifica codifica);

// "UTF-8", "UTF-8 con BOM", "Windows-1252".
std::string nomeCodifica(Codifica codifica);

}  // namespace morvela

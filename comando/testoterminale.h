// Texts the program echoes to a terminal that came from outside: file names, option values and
// the texts a message refuses. A control character could move the cursor or recolour the
// terminal, and a whole refused line could run to megabytes, so they pass through here first.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace morvela::comando {

// The characters a quotation keeps before it ends in "…".
inline constexpr std::size_t caratteriCitati = 40;

// The text with control characters written as escapes ("\n", "\t", "\r", "\x1b", "\u0085" for
// the C1 ones) and every byte that is not part of valid UTF-8 as "\xHH". Printable text,
// accented letters included, is kept as it is; the result is valid UTF-8 with no control character.
std::string perTerminale(std::string_view testo);

// At most `massimo` characters of the text, then "…" when some were left out. A character is a
// whole UTF-8 sequence, or one byte that is not part of one, so no sequence is cut in two.
std::string accorcia(std::string_view testo, std::size_t massimo = caratteriCitati);

// A message of the calculation, which puts the text it refuses first in single quotes
// ("'5O' is not a valid floating point value"), with that text shortened by accorcia.
std::string citazioneAccorciata(std::string_view messaggio);

}  // namespace morvela::comando

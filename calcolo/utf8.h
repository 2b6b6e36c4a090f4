// Well-formed UTF-8, the one rule for every check of it: a file written, an export's encoding,
// the terminal's escapes and JSON's strings all take and refuse the same bytes.
#pragma once

#include <cstddef>
#include <string_view>

namespace morvela {

// The length of the well-formed UTF-8 character at the start of `testo`, or 0 where none is
// (`testo` empty included).
std::size_t carattereUtf8(std::string_view testo);

// Whether all of `testo` is well-formed UTF-8; the empty text is.
bool utf8Valido(std::string_view testo);

}  // namespace morvela

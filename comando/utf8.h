// Where a well-formed UTF-8 character ends: the terminal's escapes and JSON's strings both keep
// whole characters and treat any other byte on its own.
#pragma once

#include <cstddef>
#include <string_view>

namespace morvela::comando {

// The length of the well-formed UTF-8 character at the start of `testo`, or 0 where none is.
std::size_t carattereUtf8(std::string_view testo);

}  // namespace morvela::comando

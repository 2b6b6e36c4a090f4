// The rate of return is the root of an equation, found to about 17 digits that vary with the
// build's floating-point code; every text and number of it shows the ten it means.
#pragma once

namespace morvela {

inline constexpr int cifreTasso = 10;

}  // namespace morvela

// Wrapping at word boundaries costs Qt a scan of the rest of a word for every screen line the
// word fills, quadratic in its length. A text view holding a line (or a word) longer than this
// wraps anywhere instead, which costs the same for every character.
#pragma once

inline constexpr int rigaLunga = 5000;

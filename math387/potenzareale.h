// PotenzaReale: base raised to exponent in extended precision, as y·log2(x) split into an integer
// and a fractional power of two. Faults are left in the floating-point status flags, as the
// hardware raises them, for the caller to check: a zero base flags a division by zero, a negative
// one an invalid operation; after a fault in the logarithm the rest is skipped so that the first
// fault is the one flagged. Flags the caller had already raised change nothing and are kept.
#pragma once

namespace morvela {

long double PotenzaReale(double base, double esponente);

}  // namespace morvela

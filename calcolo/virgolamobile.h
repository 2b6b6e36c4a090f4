// The floating-point rules of the calculation: every operation runs in extended precision
// (long double) with rounding to nearest, ties to even, and an invalid operation, a division by
// zero or an overflow becomes an Errore with the user's message; underflow and inexact results
// pass silently. The checks read the status flags, so no trap is ever installed.
// Clearing the flags costs far more than reading them, so they are cleared once at the start of a
// command and whenever a fault is reported; each operation then only reads them.
#pragma once

#include <cstdint>

namespace morvela {

using Esteso = long double;

// Clears the status flags; a command calls it before its first operation.
void azzeraEccezioni();
// Throws for a fault flagged since azzeraEccezioni, clearing the flags first: "Invalid floating
// point operation", "Floating point division by zero" or "Floating point overflow".
void verificaEccezioni();

// One checked operation each.
Esteso somma(Esteso a, Esteso b);
Esteso differenza(Esteso a, Esteso b);
Esteso prodotto(Esteso a, Esteso b);
Esteso quoziente(Esteso a, Esteso b);
// Rounds an extended result to double as it is stored; too large a value is an overflow.
double aDouble(Esteso valore);
// Rounds to the nearest integer, ties to even; outside the 64-bit range it is an invalid
// operation (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
std::int64_t aIntero64(Esteso valore);

}  // namespace morvela

// Checked extended-precision operations. Operands and results pass through volatile storage so
// that the compiler can neither fold an operation nor move it across the flag checks around it.
#include "calcolo/virgolamobile.h"

#include <cfenv>
#include <cmath>

#include "calcolo/errore.h"

namespace morvela {

void azzeraEccezioni() {
    std::feclearexcept(FE_ALL_EXCEPT);
}

namespace {

[[noreturn]] void guasto(const char* messaggio) {
    azzeraEccezioni();
    throw Errore(messaggio);
}

}  // namespace

void verificaEccezioni() {
    const int flag = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if (flag == 0) return;
    if (flag & FE_INVALID) guasto("Invalid floating point operation");
    if (flag & FE_DIVBYZERO) guasto("Floating point division by zero");
    guasto("Floating point overflow");
}

namespace {

template <class Operazione>
Esteso controllata(Esteso a, Esteso b, Operazione operazione) {
    volatile Esteso x = a;
    volatile Esteso y = b;
    volatile Esteso risultato = operazione(static_cast<Esteso>(x), static_cast<Esteso>(y));
    verificaEccezioni();
    return risultato;
}

}  // namespace

Esteso somma(Esteso a, Esteso b) {
    return controllata(a, b, [](Esteso x, Esteso y) { return x + y; });
}

Esteso differenza(Esteso a, Esteso b) {
    return controllata(a, b, [](Esteso x, Esteso y) { return x - y; });
}

Esteso prodotto(Esteso a, Esteso b) {
    return controllata(a, b, [](Esteso x, Esteso y) { return x * y; });
}

Esteso quoziente(Esteso a, Esteso b) {
    return controllata(a, b, [](Esteso x, Esteso y) { return x / y; });
}

double aDouble(Esteso valore) {
    volatile Esteso x = valore;
    volatile double risultato = static_cast<double>(static_cast<Esteso>(x));
    verificaEccezioni();
    return risultato;
}

std::int64_t aIntero64(Esteso valore) {
    // 2^63 is exact in every floating-point format; the check comes after rounding, so a value
    // that rounds up to 2^63 is out of range as well.
    constexpr Esteso limite = 9223372036854775808.0L;
    const Esteso arrotondato = std::nearbyint(valore);
    if (!(arrotondato >= -limite && arrotondato < limite)) guasto("Invalid floating point operation");
    return static_cast<std::int64_t>(arrotondato);
}

}  // namespace morvela

// Checked extended-precision operations. Operands and results pass through volatile storage so
// that the compiler can neither fold an operation nor move it across the flag checks around it.
#include "calcolo/virgolamobile.h"

#include <cfenv>
#include <cmath>

#include "calcolo/errore.h"
#include "calcolo/intero64.h"

namespace morvela {

void azzeraEccezioni()
{
    std::feclearexcept(FE_ALL_EXCEPT);
}

namespace {

[[noreturn]] void guasto(const char* messaggio)
{
    azzeraEccezioni();
    throw Errore(messaggio);
}

// The fault flags raised so far. On x86-64 the x87 and SSE status words are read in place, as
// fetestexcept reads them, without a library call for every operation of a long list; the
// "memory" clobber keeps the read after the stores of the results it checks.
int flagAccesi(int flag)
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    unsigned short x87 = 0;
    unsigned int sse = 0;
    asm volatile("fnstsw %0" : "=am"(x87) : : "memory");
    asm volatile("stmxcsr %0" : "=m"(sse) : : "memory");
    return static_cast<int>(x87 | sse) & flag;
#else
    return std::fetestexcept(flag);
#endif
}

}  // namespace

void verificaEccezioni()
{
    const int flag = flagAccesi(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if (flag == 0) return;
    if (flag & FE_INVALID) guasto("Invalid floating point operation");
    if (flag & FE_DIVBYZERO) guasto("Floating point division by zero");
    guasto("Floating point overflow");
}

namespace {

template <class Operazione>
Esteso controllata(Esteso a, Esteso b, Operazione operazione)
{
    volatile Esteso x = a;
    volatile Esteso y = b;
    volatile Esteso risultato = operazione(static_cast<Esteso>(x), static_cast<Esteso>(y));
    verificaEccezioni();
    return risultato;
}

}  // namespace

Esteso somma(Esteso a, Esteso b)
{
    return controllata(a, b, [](Esteso x, Esteso y) { return x + y; });
}

Esteso differenza(Esteso a, Esteso b)
{
    return controllata(a, b, [](Esteso x, Esteso y) { return x - y; });
}

Esteso prodotto(Esteso a, Esteso b)
{
    return controllata(a, b, [](Esteso x, Esteso y) { return x * y; });
}

Esteso quoziente(Esteso a, Esteso b)
{
    return controllata(a, b, [](Esteso x, Esteso y) { return x / y; });
}

double aDouble(Esteso valore)
{
    volatile Esteso x = valore;
    volatile double risultato = static_cast<double>(static_cast<Esteso>(x));
    verificaEccezioni();
    return risultato;
}

std::int64_t aIntero64(Esteso valore)
{
    // Well inside the range, llrint rounds in the current mode (to nearest, ties to even) as
    // nearbyint does, in one instruction on x87: nearbyint saves and restores the whole
    // floating-point environment and the conversion below switches the control word, on every
    // amount of a long list. The inexact flag it may raise is one the calculation ignores.
    constexpr Esteso meta = 4611686018427387904.0L;  // 2^62
    if (valore > -meta && valore < meta) return std::llrint(valore);
    const Esteso arrotondato = std::nearbyint(valore);
    if (!entroIntero64(arrotondato)) guasto("Invalid floating point operation");
    return static_cast<std::int64_t>(arrotondato);
}

}  // namespace morvela

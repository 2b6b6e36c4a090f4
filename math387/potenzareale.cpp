// x^y as 2^(y·log2 x): the integer part of the exponent goes into the binary exponent of the
// result and only the fractional part through 2^f − 1, which keeps the full 64-bit mantissa.
// On x86 the x87 instructions do each step as one rounded operation; elsewhere the C library's
// long double functions stand in for them.
#include "math387/potenzareale.h"

#include <cfenv>
#include <cmath>

namespace morvela {

namespace {

bool faultFlagged()
{
    return std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) != 0;
}

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))

long double yLog2x(long double y, long double x)
{
    long double t;
    asm volatile("fyl2x" : "=t"(t) : "0"(x), "u"(y) : "st(1)");
    return t;
}

// floor(t) by rounding toward minus infinity under the control word 0x177F (all exceptions
// masked, 64-bit precision), restoring the caller's control word afterwards.
long double floorByControlWord(long double t)
{
    unsigned short saved;
    const unsigned short roundDown = 0x177F;
    long double i;
    asm volatile("fnstcw %0" : "=m"(saved));
    asm volatile("fldcw %0" : : "m"(roundDown));
    asm volatile("frndint" : "=t"(i) : "0"(t));
    asm volatile("fldcw %0" : : "m"(saved));
    return i;
}

long double exp2Minus1(long double f)
{
    long double r;
    asm volatile("f2xm1" : "=t"(r) : "0"(f));
    return r;
}

long double scale(long double x, long double i)
{
    long double r;
    asm volatile("fscale" : "=t"(r) : "0"(x), "u"(i));
    return r;
}

#else

long double yLog2x(long double y, long double x)
{
    return y * std::log2(x);
}

long double floorByControlWord(long double t)
{
    return std::floor(t);
}

long double exp2Minus1(long double f)
{
    return std::expm1(f * 0.693147180559945309417232121458176568L);
}

long double scale(long double x, long double i)
{
    // Any exponent beyond ±2^20 already leaves the long double range: clamp before converting.
    const long double limit = 1048576.0L;
    return std::scalbln(x, static_cast<long>(std::fmax(-limit, std::fmin(limit, i))));
}

#endif

long double power(double base, double esponente)
{
    const long double t = yLog2x(esponente, base);
    // The log of a zero or negative base has flagged its fault: stop, so it stays the first one.
    if (faultFlagged()) return t;
    const long double i = floorByControlWord(t);
    const long double f = t - i;
    return scale(exp2Minus1(f) + 1.0L, i);
}

}  // namespace

long double PotenzaReale(double base, double esponente)
{
    // The steps below read the flags their own operations raise, so they must start from clear
    // flags; the caller's are raised again afterwards, beside any this call raised. Not through
    // fesetexceptflag: MinGW-w64's writes its argument into the SSE exception masks, unmasking
    // every trap the caller had not flagged.
    const int callerFlags = std::fetestexcept(FE_ALL_EXCEPT);
    std::feclearexcept(FE_ALL_EXCEPT);
    const long double result = power(base, esponente);
    if (callerFlags != 0) std::feraiseexcept(callerFlags);
    return result;
}

}  // namespace morvela

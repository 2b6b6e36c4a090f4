// Whether a whole value fits std::int64_t: from −2^63 up to but excluding 2^63. The bound is
// exact in every floating-point format, so the comparison itself never rounds; a value rounded
// up to 2^63 is out of range as well.
#pragma once

namespace morvela {

constexpr bool entroIntero64(long double intero)
{
    constexpr long double limite = 9223372036854775808.0L;
    return intero >= -limite && intero < limite;
}

}  // namespace morvela

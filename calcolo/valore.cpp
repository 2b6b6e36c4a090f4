// The arithmetic of TValore. Each operation computes in extended precision through the checked
// operations, then stores its result in the kind the table of the formulas asks for: a double is
// rounded from extended to double, an amount to the nearest ten-thousandth, ties to even.
#include "calcolo/valore.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "calcolo/virgolamobile.h"

namespace morvela {

namespace {

// Gives null when `v` holds another kind, so callers test the pointer instead of catching an
// exception. It points into `v` and must not outlive it.
template <class T>
const T* come(const TValore& v)
{
    return std::get_if<T>(&v.contenuto());
}

// `valore` must already be in ten-thousandths: 312.5 is stored as 312, the amount 0.0312. Past the
// 64-bit range aIntero64 throws.
TImporto importoDaScalato(Esteso valore)
{
    return TImporto{aIntero64(valore)};
}

// Kinds must match exactly and in this order: an amount times a double is accepted, a double times
// an amount is not.
template <class A, class B>
bool sono(const TValore& a, const TValore& b)
{
    return come<A>(a) && come<B>(b);
}

[[noreturn]] void nonPrevista(const char* operazione)
{
    throw std::logic_error(std::string("TValore: operands not supported by ") + operazione);
}

}  // namespace

double TValore::aReale() const
{
    return std::visit(
        [](const auto& v) -> double {
            using T = std::decay_t<decltype(v)>;
            // An empty value counts as 0, while a text falls through to the last branch and
            // throws.
            if constexpr (std::is_same_v<T, std::monostate>)
                return 0;
            else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, double>)
                return v;
            else if constexpr (std::is_same_v<T, TImporto>)
                return aDouble(quoziente(v.esteso(), TImporto::scala));
            else if constexpr (std::is_same_v<T, TDataGiorno>)
                return v.giorni;
            else
                nonPrevista("aReale");
        },
        contenuto_);
}

TImporto TValore::aImporto() const
{
    // An amount is returned untouched, since a trip through double could lose the last digits of a
    // large one.
    if (const auto* importo = come<TImporto>(*this)) return *importo;
    return importoDaScalato(prodotto(aReale(), TImporto::scala));
}

TValore operator+(const TValore& a, const TValore& b)
{
    // Both operands are scaled integers, so their sum is already scaled.
    if (sono<TImporto, TImporto>(a, b))
        return importoDaScalato(somma(come<TImporto>(a)->esteso(), come<TImporto>(b)->esteso()));
    nonPrevista("+");
}

TValore operator-(const TValore& a, const TValore& b)
{
    // Two dates give the days between them as a double, not a date.
    if (sono<TDataGiorno, TDataGiorno>(a, b) || sono<double, std::int32_t>(a, b))
        return aDouble(differenza(a.aReale(), b.aReale()));
    nonPrevista("-");
}

TValore operator*(const TValore& a, const TValore& b)
{
    // Only the amount is scaled, so the product needs no rescaling: 1.5 × 3.0 runs as 15000 × 3 =
    // 45000, which is 4.5.
    if (sono<TImporto, double>(a, b)) return importoDaScalato(prodotto(come<TImporto>(a)->esteso(), b.aReale()));
    if (sono<double, std::int32_t>(a, b)) return aDouble(prodotto(a.aReale(), b.aReale()));
    nonPrevista("*");
}

TValore operator/(const TValore& a, const TValore& b)
{
    // The two scales cancel out, leaving a plain ratio: 15 ÷ 4 runs as 150000 ÷ 40000 = 3.75.
    if (sono<TImporto, TImporto>(a, b))
        return aDouble(quoziente(come<TImporto>(a)->esteso(), come<TImporto>(b)->esteso()));
    // The quotient stays scaled and is rounded once: 1 ÷ 3 runs as 10000 ÷ 3 and is stored as
    // 3333, or 0.3333. A zero divisor throws Errore from quoziente.
    if (sono<TImporto, double>(a, b) || sono<TImporto, std::int32_t>(a, b))
        return importoDaScalato(quoziente(come<TImporto>(a)->esteso(), b.aReale()));
    if (sono<double, std::int32_t>(a, b) || sono<std::int32_t, double>(a, b))
        return aDouble(quoziente(a.aReale(), b.aReale()));
    nonPrevista("/");
}

bool minore(const TValore& a, const TValore& b)
{
    const auto numero = [](const TValore& v) -> double {
        const auto* testo = come<std::string>(v);
        if (!testo) return v.aReale();
        std::int32_t intero = 0;
        const char* fine = testo->data() + testo->size();
        const auto esito = std::from_chars(testo->data(), fine, intero);
        // The whole text must be consumed: "12x", an empty text, a leading space or a number
        // beyond 32 bits all throw.
        if (esito.ec != std::errc{} || esito.ptr != fine) nonPrevista("minore");
        return intero;
    };
    return numero(a) < numero(b);
}

std::string valoreATesto(const TValore& valore, const Impostazioni& impostazioni)
{
    return std::visit(
        [&](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, std::int32_t>)
                return std::to_string(v);
            else if constexpr (std::is_same_v<T, TImporto>)
                return importoATesto(v, impostazioni);
            else if constexpr (std::is_same_v<T, TDataGiorno>)
                return dataATesto(v, impostazioni);
            else
                return realeATesto(v, 15, impostazioni);
        },
        valore.contenuto());
}

std::string realeATesto(double valore, int cifre, const Impostazioni& impostazioni)
{
    if (valore == 0) return "0";  // a negative zero too
    char buffer[40];
    // At 17 digits, the sign, point, leading zeros and exponent still fit in 40 characters, so
    // only the end pointer is taken.
    const auto fine = std::to_chars(buffer, buffer + sizeof buffer, valore, std::chars_format::general, cifre).ptr;
    std::string testo;
    for (const char* c = buffer; c != fine; ++c) {
        // to_chars writes a point and a lowercase "e" whatever the locale, so both are replaced
        // here.
        if (*c == '.')
            testo += impostazioni.separatoreDecimale;
        else
            testo += *c == 'e' ? 'E' : *c;
    }
    return testo;
}

}  // namespace morvela

// The arithmetic of TValore. Each operation computes in extended precision through the checked
// operations, then stores its result in the kind the table of the formulas asks for: a double is
// rounded from extended to double, an amount to the nearest ten-thousandth, ties to even.
#include "calcolo/valore.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "calcolo/errore.h"
#include "calcolo/virgolamobile.h"

namespace morvela {

namespace {

template <class T>
const T* come(const TValore& v) {
    return std::get_if<T>(&v.contenuto());
}

TImporto importoDaScalato(Esteso valore) {
    return TImporto{aIntero64(valore)};
}

template <class A, class B>
bool sono(const TValore& a, const TValore& b) {
    return come<A>(a) && come<B>(b);
}

[[noreturn]] void nonPrevista(const char* operazione) {
    throw std::logic_error(std::string("TValore: operands not supported by ") + operazione);
}

}  // namespace

double TValore::aReale() const {
    return std::visit(
        [](const auto& v) -> double {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) return 0;
            else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, double>) return v;
            else if constexpr (std::is_same_v<T, TImporto>) return aDouble(quoziente(v.esteso(), TImporto::scala));
            else if constexpr (std::is_same_v<T, TDataGiorno>) return v.giorni;
            else nonPrevista("aReale");
        },
        contenuto_);
}

TImporto TValore::aImporto() const {
    if (const auto* importo = come<TImporto>(*this)) return *importo;
    return importoDaScalato(prodotto(aReale(), TImporto::scala));
}

TValore operator+(const TValore& a, const TValore& b) {
    if (sono<TImporto, TImporto>(a, b)) return importoDaScalato(somma(come<TImporto>(a)->esteso(), come<TImporto>(b)->esteso()));
    nonPrevista("+");
}

TValore operator-(const TValore& a, const TValore& b) {
    if (sono<TDataGiorno, TDataGiorno>(a, b) || sono<double, std::int32_t>(a, b)) return aDouble(differenza(a.aReale(), b.aReale()));
    nonPrevista("-");
}

TValore operator*(const TValore& a, const TValore& b) {
    if (sono<TImporto, double>(a, b)) return importoDaScalato(prodotto(come<TImporto>(a)->esteso(), b.aReale()));
    if (sono<double, std::int32_t>(a, b)) return aDouble(prodotto(a.aReale(), b.aReale()));
    nonPrevista("*");
}

TValore operator/(const TValore& a, const TValore& b) {
    if (sono<TImporto, TImporto>(a, b)) return aDouble(quoziente(come<TImporto>(a)->esteso(), come<TImporto>(b)->esteso()));
    if (sono<TImporto, double>(a, b) || sono<TImporto, std::int32_t>(a, b))
        return importoDaScalato(quoziente(come<TImporto>(a)->esteso(), b.aReale()));
    if (sono<double, std::int32_t>(a, b) || sono<std::int32_t, double>(a, b)) return aDouble(quoziente(a.aReale(), b.aReale()));
    nonPrevista("/");
}

bool minore(const TValore& a, const TValore& b, const Impostazioni& impostazioni) {
    const auto numero = [&](const TValore& v) {
        if (const auto* testo = come<std::string>(v)) return testoAReale(*testo, impostazioni);
        return v.aReale();
    };
    return numero(a) < numero(b);
}

double testoAReale(std::string_view testo, const Impostazioni& impostazioni) {
    std::string numero;
    const std::string& separatore = impostazioni.separatoreDecimale;
    std::size_t i = testo.find_first_not_of(' ');
    if (i == std::string_view::npos) i = testo.size();
    if (i < testo.size() && testo[i] == '+') ++i;
    while (i < testo.size()) {
        if (!separatore.empty() && testo.compare(i, separatore.size(), separatore) == 0) {
            numero += '.';
            i += separatore.size();
        } else {
            numero += testo[i++];
        }
    }
    numero.erase(numero.find_last_not_of(' ') + 1);
    double risultato = 0;
    const auto [fine, errore] = std::from_chars(numero.data(), numero.data() + numero.size(), risultato);
    if (numero.empty() || errore != std::errc{} || fine != numero.data() + numero.size())
        throw Errore("Could not convert variant of type (String) into type (Double)");
    return risultato;
}

std::string valoreATesto(const TValore& valore, const Impostazioni& impostazioni) {
    return std::visit(
        [&](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) return {};
            else if constexpr (std::is_same_v<T, std::string>) return v;
            else if constexpr (std::is_same_v<T, std::int32_t>) return std::to_string(v);
            else if constexpr (std::is_same_v<T, TImporto>) return importoATesto(v, impostazioni);
            else if constexpr (std::is_same_v<T, TDataGiorno>) return dataATesto(v, impostazioni);
            else return realeATesto(v, 15, impostazioni);
        },
        valore.contenuto());
}

std::string realeATesto(double valore, int cifre, const Impostazioni& impostazioni) {
    if (valore == 0) return "0";  // a negative zero too
    char buffer[40];
    const auto fine = std::to_chars(buffer, buffer + sizeof buffer, valore, std::chars_format::general, cifre).ptr;
    std::string testo;
    for (const char* c = buffer; c != fine; ++c) {
        if (*c == '.') testo += impostazioni.separatoreDecimale;
        else testo += *c == 'e' ? 'E' : *c;
    }
    return testo;
}

}  // namespace morvela

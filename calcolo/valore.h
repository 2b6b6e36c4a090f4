// TValore: the dynamically typed value that holds every intermediate result of the formulas.
// Its kind decides how the next operation computes and rounds; only the combinations the
// formulas use are defined, any other is a programming error (std::logic_error).
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "calcolo/datagiorno.h"
#include "calcolo/importo.h"
#include "calcolo/impostazioni.h"

namespace morvela {

class TValore {
public:
    using Contenuto = std::variant<std::monostate, std::int32_t, double, TImporto, TDataGiorno, std::string>;

    TValore() = default;
    TValore(std::int32_t intero) : contenuto_(intero) {}
    TValore(double reale) : contenuto_(reale) {}
    TValore(TImporto importo) : contenuto_(importo) {}
    TValore(TDataGiorno data) : contenuto_(data) {}
    TValore(std::string testo) : contenuto_(std::move(testo)) {}

    const Contenuto& contenuto() const { return contenuto_; }

    // The plain number: an amount gives its scaled integer ÷ 10000, a date its days.
    double aReale() const;
    // Rounds to four decimals, ties to even; out of range is an invalid operation.
    TImporto aImporto() const;

    friend TValore operator+(const TValore& a, const TValore& b);
    friend TValore operator-(const TValore& a, const TValore& b);
    friend TValore operator*(const TValore& a, const TValore& b);
    friend TValore operator/(const TValore& a, const TValore& b);

private:
    Contenuto contenuto_;
};

// Numeric comparison a < b. The formulas compare only with the texts "366" and "0": a text
// operand must hold a whole number, which reads the same in every locale.
bool minore(const TValore& a, const TValore& b);

// The text shown in a result label: a double as printf's "%.15G" with the locale's decimal
// separator (10, 0.5, 1E-05, 1.5E+20), a negative zero as "0".
std::string valoreATesto(const TValore& valore, const Impostazioni& impostazioni);
// A double in the same form with at most `cifre` significant digits (1 to 17).
std::string realeATesto(double valore, int cifre, const Impostazioni& impostazioni);

}  // namespace morvela

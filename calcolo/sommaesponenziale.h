// A sum of exponentials f(x) = Σ a·exp(−x·t), t in years: the present value of cash flows as a
// function of x = ln(1 + r), whose real zeros are the rates of return. Its zeros are at most as
// many as the sign changes of the coefficients in time order (the rule of signs holds for real
// exponents), and the proof of that rule is also how every zero is found here, double ones and
// close ones included.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace morvela {

class SommaEsponenziale {
public:
    // Times in days, ascending and distinct; terms with a zero coefficient are dropped.
    SommaEsponenziale(const std::vector<long double>& giorni, const std::vector<long double>& coefficienti);

    struct Valore {
        long double somma = 0;
        long double errore = 0;  // a bound on the rounding of somma
    };
    // f(x) times exp(x·t) of the first term for x ≥ 0, of the last for x < 0: a positive factor,
    // so the zeros are the same, and no term exceeds its coefficient at any x.
    Valore operator()(long double x) const;

    std::size_t termini() const { return coefficienti_.size(); }
    std::size_t cambiDiSegno() const;
    // Bounds on the zeros above and below x = 0: the sign changes of the running sums from the
    // first term and from the last (tassorendimento.cpp says why).
    std::size_t cambiSopraZero() const;
    std::size_t cambiSottoZero() const;
    // At most one zero each side of x = 0, which is not one: the values at 0 and at the ends say
    // where they are.
    bool unoPerParte() const;
    // Beyond these the first (above) or the last term (below) outweighs all the others together.
    long double zeriDa() const;
    long double zeriA() const;

    // exp(−x·τ)·(d/dx)(exp(x·τ)·f), τ between the terms of the first sign change: its coefficients
    // a·(τ − t) have one sign change fewer, and by Rolle's theorem it has a zero between any two
    // zeros of f.
    SommaEsponenziale derivataConUnCambioInMeno() const;

private:
    std::vector<long double> giorni_;
    std::vector<long double> coefficienti_;
    std::vector<long double> passi_;  // years from each term to the next
    long double moduliTotali_ = 0;    // Σ |a|
};

struct Zero {
    long double x = 0;
    int molteplicita = 1;
};

// Every real zero, lowest first, or nothing if that would take too much memory or time.
// The derivatives below, taken until one has at most one zero a side, have zeros that cut the line
// into pieces where the level before is monotone: each piece holds at most one zero, found by
// bracketing, and a zero of the derivative where the level before is zero within its rounding
// is a multiple zero.
std::optional<std::vector<Zero>> zeriDi(const SommaEsponenziale& f);

// The zeros found where f changes sign between consecutive points, each taken as simple.
std::vector<Zero> zeriTraIPunti(const SommaEsponenziale& f, const std::vector<long double>& punti);

}  // namespace morvela

// The exponential sum's evaluation and its zeros. Root finding itself is Boost.Math's toms748,
// always on a bracket, never from a guess.
#include "calcolo/sommaesponenziale.h"

#include <algorithm>
#include <boost/math/tools/toms748_solve.hpp>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "calcolo/anno.h"

namespace morvela {

namespace {

int segno(long double x)
{
    return (x > 0) - (x < 0);
}

// Sign changes of a sequence, zeros skipped.
template <typename Iter>
std::size_t cambi(Iter inizio, Iter fine)
{
    std::size_t n = 0;
    int prima = 0;
    for (; inizio != fine; ++inizio) {
        const int s = segno(*inizio);
        if (s == 0) continue;
        n += prima != 0 && s != prima;
        prima = s;
    }
    return n;
}

// The sign of a value, or 0 where it is within its rounding of zero.
int segnoCerto(const SommaEsponenziale::Valore& v)
{
    return std::fabs(v.somma) <= v.errore ? 0 : segno(v.somma);
}

// What isolating every zero may cost: the derivatives it keeps, in terms (some megabytes), and the
// terms it adds up evaluating them (a fraction of a second). Beyond either the scan takes over.
constexpr std::uintmax_t limiteTermini = 500'000;
constexpr std::uintmax_t limiteLavoro = 60'000'000;

// The zero between a and b; valutazioni grows by the evaluations it took.
long double zeroTra(const SommaEsponenziale& f,
                    long double a,
                    long double b,
                    long double fa,
                    long double fb,
                    std::uintmax_t& valutazioni)
{
    ++valutazioni;
    // A rate of exactly zero is common (money back as it went in): found exactly, not as a tiny number.
    if (a < 0 && b > 0) {
        const long double f0 = f(0).somma;
        if (f0 == 0) return 0;
        if (segno(f0) == segno(fa)) {
            a = 0;
            fa = f0;
        } else {
            b = 0;
            fb = f0;
        }
    }
    const auto abbastanza = [](long double x, long double y) {
        return std::fabs(y - x) <= 4 * LDBL_EPSILON * std::max(std::fabs(x), std::fabs(y)) ||
               std::fabs(y - x) <= 1e-60L;
    };
    std::uintmax_t giri = 300;
    const auto valore = [&f](long double x) { return f(x).somma; };
    const auto [sinistra, destra] = boost::math::tools::toms748_solve(valore, a, b, fa, fb, abbastanza, giri);
    valutazioni += giri;
    return (sinistra + destra) / 2;
}

}  // namespace

SommaEsponenziale::SommaEsponenziale(const std::vector<long double>& giorni,
                                     const std::vector<long double>& coefficienti)
{
    for (std::size_t i = 0; i < coefficienti.size(); ++i) {
        if (coefficienti[i] == 0) continue;
        if (!giorni_.empty()) passi_.push_back((giorni[i] - giorni_.back()) / giorniAnno);
        giorni_.push_back(giorni[i]);
        coefficienti_.push_back(coefficienti[i]);
        moduliTotali_ += std::fabs(coefficienti[i]);
    }
}

SommaEsponenziale::Valore SommaEsponenziale::operator()(long double x) const
{
    Valore v;
    if (coefficienti_.empty()) return v;
    const std::size_t n = coefficienti_.size();
    // From the first term forwards for x ≥ 0, from the last backwards below: the weights only
    // shrink, each the one before times the step's factor, worked out again only when the step
    // changes (daily flows mostly share one).
    const bool avanti = x >= 0;
    // The sums are locals, not v's members: a store and reload of the result for every term, which
    // the compiler must do where v might alias the coefficients, costs more than the term itself.
    long double peso = 1;
    long double passo = std::numeric_limits<long double>::quiet_NaN();
    long double fattore = 1;
    long double somma = 0;
    long double moduli = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = avanti ? k : n - 1 - k;
        if (k) {
            const long double p = passi_[avanti ? i - 1 : i];
            if (p != passo) {
                passo = p;
                fattore = std::exp((avanti ? -x : x) * passo);
            }
            peso *= fattore;
            // The terms left weigh less than the smallest normal number each: what they could
            // add goes into the error bound, and the slow subnormal products are skipped.
            if (peso < LDBL_MIN) {
                v.errore = LDBL_MIN * moduliTotali_;
                break;
            }
        }
        somma += coefficienti_[i] * peso;
        moduli += std::fabs(coefficienti_[i]) * peso;
    }
    v.somma = somma;
    // Each weight carries the rounding of the products before it, and the sum its own.
    v.errore += 2 * static_cast<long double>(n + 2) * LDBL_EPSILON * moduli;
    return v;
}

std::size_t SommaEsponenziale::cambiDiSegno() const
{
    return cambi(coefficienti_.begin(), coefficienti_.end());
}

std::size_t SommaEsponenziale::cambiSopraZero() const
{
    std::vector<long double> somme;
    long double somma = 0;
    for (const long double a : coefficienti_) somme.push_back(somma += a);
    return cambi(somme.begin(), somme.end());
}

std::size_t SommaEsponenziale::cambiSottoZero() const
{
    std::vector<long double> somme;
    long double somma = 0;
    for (auto a = coefficienti_.rbegin(); a != coefficienti_.rend(); ++a) somme.push_back(somma += *a);
    return cambi(somme.begin(), somme.end());
}

bool SommaEsponenziale::unoPerParte() const
{
    return cambiSopraZero() <= 1 && cambiSottoZero() <= 1 && (*this)(0).somma != 0;
}

long double SommaEsponenziale::zeriA() const
{
    if (coefficienti_.size() < 2) return 1;
    long double altri = 0;
    for (std::size_t i = 1; i < coefficienti_.size(); ++i) altri += std::fabs(coefficienti_[i]);
    // exp(−x·passo)·altri < |a| for x past this, and the later terms are further away still.
    const long double limite = std::log(altri / std::fabs(coefficienti_.front())) / passi_.front();
    return std::max(0.0L, limite) * (1 + 1e-6L) + 1;
}

long double SommaEsponenziale::zeriDa() const
{
    if (coefficienti_.size() < 2) return -1;
    long double altri = 0;
    for (std::size_t i = 0; i + 1 < coefficienti_.size(); ++i) altri += std::fabs(coefficienti_[i]);
    const long double limite = std::log(altri / std::fabs(coefficienti_.back())) / passi_.back();
    return -(std::max(0.0L, limite) * (1 + 1e-6L) + 1);
}

SommaEsponenziale SommaEsponenziale::derivataConUnCambioInMeno() const
{
    std::size_t j = 0;
    while (j + 1 < coefficienti_.size() && segno(coefficienti_[j]) == segno(coefficienti_[j + 1])) ++j;
    if (j + 1 >= coefficienti_.size()) return *this;
    const long double tau = (giorni_[j] + giorni_[j + 1]) / 2;
    std::vector<long double> derivati;
    long double massimo = 0;
    for (std::size_t i = 0; i < coefficienti_.size(); ++i) {
        derivati.push_back(coefficienti_[i] * (tau - giorni_[i]));
        massimo = std::max(massimo, std::fabs(derivati.back()));
    }
    // Scaled to the largest, so that many levels neither overflow nor underflow.
    for (long double& d : derivati) d /= massimo;
    return SommaEsponenziale(giorni_, derivati);
}

std::optional<std::vector<Zero>> zeriDi(const SommaEsponenziale& f)
{
    std::vector<SommaEsponenziale> livelli{f};
    std::uintmax_t termini = f.termini();
    while (!livelli.back().unoPerParte()) {
        termini += f.termini();
        if (termini > limiteTermini) return std::nullopt;
        livelli.push_back(livelli.back().derivataConUnCambioInMeno());
    }
    long double da = 0;
    long double a = 0;
    for (const SommaEsponenziale& livello : livelli) {
        da = std::min(da, livello.zeriDa());
        a = std::max(a, livello.zeriA());
    }

    std::vector<Zero> zeri = zeriTraIPunti(livelli.back(), {da, 0, a});
    std::uintmax_t lavoro = 0;
    for (std::size_t k = livelli.size() - 1; k-- > 0;) {
        const SommaEsponenziale& h = livelli[k];
        std::vector<long double> bordi{da};
        for (const Zero& z : zeri) bordi.push_back(z.x);
        bordi.push_back(a);
        std::vector<SommaEsponenziale::Valore> valori;
        for (const long double x : bordi) valori.push_back(h(x));
        std::uintmax_t valutazioni = bordi.size();

        std::vector<Zero> nuovi;
        for (std::size_t b = 0; b < bordi.size(); ++b) {
            const bool interno = b > 0 && b + 1 < bordi.size();
            if (interno && segnoCerto(valori[b]) == 0) nuovi.push_back({bordi[b], zeri[b - 1].molteplicita + 1});
            if (b + 1 < bordi.size() && segnoCerto(valori[b]) * segnoCerto(valori[b + 1]) < 0)
                nuovi.push_back(
                    {zeroTra(h, bordi[b], bordi[b + 1], valori[b].somma, valori[b + 1].somma, valutazioni), 1});
        }
        zeri = std::move(nuovi);
        lavoro += valutazioni * h.termini();
        if (lavoro > limiteLavoro) return std::nullopt;
    }
    return zeri;
}

std::vector<Zero> zeriTraIPunti(const SommaEsponenziale& f, const std::vector<long double>& punti)
{
    std::vector<Zero> zeri;
    if (punti.empty()) return zeri;
    std::uintmax_t valutazioni = 0;  // a scan's cost is its points
    long double a = punti.front();
    long double fa = f(a).somma;
    if (fa == 0) zeri.push_back({a, 1});
    for (std::size_t i = 1; i < punti.size(); ++i) {
        const long double b = punti[i];
        const long double fb = f(b).somma;
        if (fb == 0)
            zeri.push_back({b, 1});
        else if (segno(fa) * segno(fb) < 0)
            zeri.push_back({zeroTra(f, a, b, fa, fb, valutazioni), 1});
        a = b;
        fa = fb;
    }
    return zeri;
}

}  // namespace morvela

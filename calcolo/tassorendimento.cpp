// The money-weighted rate. With v = ln(1 + r) and the days scaled so that the farthest flow is
// one unit away, the present value is the exponential sum f(u) = Σ c·exp(−u·s), s in [−1, 1];
// its real zeros are at most as many as the sign changes of the time-ordered flows (the rule of
// signs holds for exponential sums). Every zero is found by bracketing, never from a guess.
#include "calcolo/tassorendimento.h"

#include <algorithm>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>
#include <limits>

namespace morvela {

namespace {

// The widest u for which amounts up to 10^19 times exp(|u|), a million of them added, stay
// finite: about 11296 in x87 extended precision, 649 where long double is a double.
const long double limiteU = std::log(std::numeric_limits<long double>::max()) - 60;

// Flows on the same day are one flow; flows of zero say nothing about the rate.
std::vector<Flusso> riuniti(std::vector<Flusso> flussi) {
    std::stable_sort(flussi.begin(), flussi.end(), [](const Flusso& a, const Flusso& b) { return a.giorni < b.giorni; });
    std::vector<Flusso> uniti;
    for (const Flusso& f : flussi) {
        if (!uniti.empty() && uniti.back().giorni == f.giorni)
            uniti.back().importo += f.importo;
        else
            uniti.push_back(f);
    }
    std::erase_if(uniti, [](const Flusso& f) { return f.importo == 0; });
    return uniti;
}

std::size_t cambiDiSegno(const std::vector<Flusso>& flussi) {
    std::size_t cambi = 0;
    for (std::size_t i = 1; i < flussi.size(); ++i)
        cambi += (flussi[i].importo < 0) != (flussi[i - 1].importo < 0);
    return cambi;
}

struct ValoreAttuale {
    std::vector<long double> importi;
    std::vector<long double> distanze;  // days ÷ the farthest flow's days, in [−1, 1]

    long double operator()(long double u) const {
        long double totale = 0;
        for (std::size_t i = 0; i < importi.size(); ++i)
            totale += importi[i] * std::exp(-u * distanze[i]);
        return totale;
    }
};

int segno(long double x) {
    return (x > 0) - (x < 0);
}

// The points where the scan looks for a change of sign: dense near a rate of zero, sparser
// towards the extremes (u = sinh of an even step). A very long list gets fewer points, so that
// the scan stays within a few hundred million terms.
std::vector<long double> puntiDiRicerca(std::size_t flussi) {
    const std::size_t richiesti = std::clamp<std::size_t>(400'000'000 / std::max<std::size_t>(flussi, 1), 200, 4000);
    const auto meta = static_cast<std::int64_t>(richiesti / 2);
    const long double passo = std::asinh(limiteU) / static_cast<long double>(meta);
    std::vector<long double> punti;
    for (std::int64_t i = -meta; i <= meta; ++i)
        punti.push_back(std::clamp(std::sinh(static_cast<long double>(i) * passo), -limiteU, limiteU));
    return punti;
}

long double radiceTra(const ValoreAttuale& f, long double a, long double b, long double fa, long double fb) {
    const auto abbastanza = [](long double x, long double y) {
        return std::fabs(y - x) <= 1e-17L * std::max({1.0L, std::fabs(x), std::fabs(y)});
    };
    std::uintmax_t giri = 200;
    const auto [sinistra, destra] = boost::math::tools::toms748_solve(f, a, b, fa, fb, abbastanza, giri);
    return (sinistra + destra) / 2;
}

std::vector<long double> radici(const ValoreAttuale& f, std::size_t cambi) {
    const long double fMin = f(-limiteU);
    const long double fMax = f(limiteU);
    // One change of sign: one zero at most, and the ends of the axis bracket it.
    if (cambi == 1 && segno(fMin) * segno(fMax) < 0)
        return {radiceTra(f, -limiteU, limiteU, fMin, fMax)};

    std::vector<long double> trovate;
    const std::vector<long double> punti = puntiDiRicerca(f.importi.size());
    long double a = punti.front();
    long double fa = fMin;
    for (std::size_t i = 1; i < punti.size() && trovate.size() < cambi; ++i) {
        const long double b = punti[i];
        const long double fb = f(b);
        if (fa == 0)
            trovate.push_back(a);
        else if (segno(fa) * segno(fb) < 0)
            trovate.push_back(radiceTra(f, a, b, fa, fb));
        a = b;
        fa = fb;
    }
    return trovate;
}

}  // namespace

TassoRendimento tassoDiRendimento(std::vector<Flusso> tutti) {
    TassoRendimento esito;
    const std::vector<Flusso> flussi = riuniti(std::move(tutti));
    const std::size_t cambi = cambiDiSegno(flussi);
    if (cambi == 0) {
        esito.motivo = "i flussi non cambiano mai segno, nessun tasso li azzera";
        return esito;
    }

    long double lontano = 0;
    for (const Flusso& f : flussi)
        lontano = std::max(lontano, std::fabs(static_cast<long double>(f.giorni)));
    ValoreAttuale f;
    for (const Flusso& flusso : flussi) {
        f.importi.push_back(flusso.importo);
        f.distanze.push_back(flusso.giorni / lontano);
    }

    // u is ln(1 + r) times the farthest flow's years.
    const long double anni = lontano / 365;
    const std::vector<long double> trovate = radici(f, cambi);
    for (const long double u : trovate) {
        const double tasso = static_cast<double>(std::expm1(u / anni) * 100);
        if (std::isfinite(tasso))
            esito.tassi.push_back(tasso);
    }
    if (esito.tassi.empty()) {
        esito.motivo = trovate.empty() ? "nessun tasso azzera i flussi" : "il tasso è oltre i numeri rappresentabili";
        return esito;
    }
    esito.esito = esito.tassi.size() == 1 ? TassoRendimento::Esito::Definito : TassoRendimento::Esito::PiuSoluzioni;
    return esito;
}

}  // namespace morvela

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

#include "calcolo/anno.h"

namespace morvela {

namespace {

// The widest u for which amounts up to 10^19 times exp(|u|), a million of them added, stay
// finite: about 11296 in x87 extended precision, 649 where long double is a double.
const long double limiteU = std::log(std::numeric_limits<long double>::max()) - 60;

// Flows on the same day are one flow; flows of zero say nothing about the rate.
std::vector<Flusso> riuniti(std::vector<Flusso> flussi)
{
    std::stable_sort(
        flussi.begin(), flussi.end(), [](const Flusso& a, const Flusso& b) { return a.giorni < b.giorni; });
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

std::size_t cambiDiSegno(const std::vector<Flusso>& flussi)
{
    std::size_t cambi = 0;
    for (std::size_t i = 1; i < flussi.size(); ++i) cambi += (flussi[i].importo < 0) != (flussi[i - 1].importo < 0);
    return cambi;
}

// exp(x) for the step from one flow to the next. Within a double's range the double exponential
// is a few times cheaper than the extended one, and a step's rounding only nudges u by an ulp.
long double fattoreDiPasso(long double x)
{
    if (std::fabs(x) < 700) return std::exp(static_cast<double>(x));
    return std::exp(x);
}

// The flows in time order, each with its distance from the one before: exp(−u·s) is carried from
// one flow to the next by one multiplication, and the factor is worked out again only when the
// distance changes (daily flows mostly share one), instead of one exponential per flow.
struct ValoreAttuale {
    std::vector<long double> importi;
    long double primaDistanza = 0;   // of the first flow, days ÷ the farthest flow's days
    std::vector<long double> passi;  // from each flow to the next, in the same unit

    long double operator()(long double u) const
    {
        long double peso = std::exp(-u * primaDistanza);
        long double totale = importi.front() * peso;
        long double passo = std::numeric_limits<long double>::quiet_NaN();
        long double fattore = 1;
        for (std::size_t i = 1; i < importi.size(); ++i) {
            if (passi[i - 1] != passo) {
                passo = passi[i - 1];
                fattore = fattoreDiPasso(-u * passo);
            }
            peso *= fattore;
            totale += importi[i] * peso;
        }
        return totale;
    }
};

int segno(long double x)
{
    return (x > 0) - (x < 0);
}

// The points where the scan looks for a change of sign: dense near a rate of zero, sparser
// towards the extremes (u = sinh of an even step). A very long list of distinct days gets fewer
// points, so that the scan stays within some twenty million terms (a second or so).
std::vector<long double> puntiDiRicerca(std::size_t flussi)
{
    const std::size_t richiesti = std::clamp<std::size_t>(20'000'000 / std::max<std::size_t>(flussi, 1), 64, 4000);
    const auto meta = static_cast<std::int64_t>(richiesti / 2);
    const long double passo = std::asinh(limiteU) / static_cast<long double>(meta);
    std::vector<long double> punti;
    for (std::int64_t i = -meta; i <= meta; ++i)
        punti.push_back(std::clamp(std::sinh(static_cast<long double>(i) * passo), -limiteU, limiteU));
    return punti;
}

long double radiceTra(const ValoreAttuale& f, long double a, long double b, long double fa, long double fb)
{
    const auto abbastanza = [](long double x, long double y) {
        return std::fabs(y - x) <= 1e-17L * std::max({1.0L, std::fabs(x), std::fabs(y)});
    };
    std::uintmax_t giri = 200;
    const auto [sinistra, destra] = boost::math::tools::toms748_solve(f, a, b, fa, fb, abbastanza, giri);
    return (sinistra + destra) / 2;
}

std::vector<long double> radici(const ValoreAttuale& f, std::size_t cambi)
{
    const long double fMin = f(-limiteU);
    const long double fMax = f(limiteU);
    // One change of sign: one zero at most, and the ends of the axis bracket it.
    if (cambi == 1 && segno(fMin) * segno(fMax) < 0) return {radiceTra(f, -limiteU, limiteU, fMin, fMax)};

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

TassoRendimento tassoDiRendimento(std::vector<Flusso> tutti)
{
    TassoRendimento esito;
    const std::vector<Flusso> flussi = riuniti(std::move(tutti));
    const std::size_t cambi = cambiDiSegno(flussi);
    if (cambi == 0) {
        esito.motivo = "i flussi non cambiano mai segno, nessun tasso li azzera";
        return esito;
    }

    long double lontano = 0;
    for (const Flusso& f : flussi) lontano = std::max(lontano, std::fabs(static_cast<long double>(f.giorni)));
    ValoreAttuale f;
    f.primaDistanza = flussi.front().giorni / lontano;
    for (std::size_t i = 0; i < flussi.size(); ++i) {
        f.importi.push_back(flussi[i].importo);
        // From the days, so that equal distances give equal steps to the last bit.
        if (i) f.passi.push_back((flussi[i].giorni - flussi[i - 1].giorni) / lontano);
    }

    // u is ln(1 + r) times the farthest flow's years.
    const long double anni = lontano / giorniAnno;
    const std::vector<long double> trovate = radici(f, cambi);
    for (const long double u : trovate) {
        const double tasso = static_cast<double>(std::expm1(u / anni) * 100);
        if (std::isfinite(tasso)) esito.tassi.push_back(tasso);
    }
    if (esito.tassi.empty()) {
        esito.motivo = trovate.empty() ? "nessun tasso azzera i flussi" : "il tasso è oltre i numeri rappresentabili";
        return esito;
    }
    esito.esito = esito.tassi.size() == 1 ? TassoRendimento::Esito::Definito : TassoRendimento::Esito::PiuSoluzioni;
    return esito;
}

}  // namespace morvela

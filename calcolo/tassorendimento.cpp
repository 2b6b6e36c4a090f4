// The money-weighted rate. With x = ln(1 + r) and the times t in years, the present value is the
// exponential sum f(x) = Σ c·exp(−x·t), r in (−1, +∞) being x on the whole line.
//
// How many rates there can be. Writing exp(−x·t) = x·∫ from t to ∞ of exp(−x·s) ds for x > 0 and
// summing by parts gives f(x) = x·∫ S(s)·exp(−x·s) ds, S(s) the sum of the flows up to s; for
// x < 0 the same with −x and T(s), the sum of the flows from s on. The Laplace kernel diminishes
// variation, so the rates above zero are at most the sign changes of the running sums from the
// first flow, those below zero at most those of the sums from the last flow, whatever the days.
// Where each bound is at most one and the total is not zero, each side's ends tell whether its
// rate is there, and a bracket finds it: the common case costs a few dozen passes over the flows.
// Otherwise every zero is isolated (sommaesponenziale.h), or, for long lists with many sign
// changes, found on a scan that says when more rates cannot be excluded.
#include "calcolo/tassorendimento.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calcolo/sommaesponenziale.h"

namespace morvela {

namespace {

// A rate means ten digits: one that would show as −100 % cannot be told from it.
constexpr double menoCento = -100 * (1 - 5e-11);

// Flows on the same day are one flow; flows of zero say nothing about the rate.
std::vector<Flusso> riuniti(std::vector<Flusso> flussi)
{
    const auto primaDi = [](const Flusso& a, const Flusso& b) { return a.giorni < b.giorni; };
    if (!std::is_sorted(flussi.begin(), flussi.end(), primaDi)) std::stable_sort(flussi.begin(), flussi.end(), primaDi);
    // Merged in place: a long list is not copied again.
    std::size_t uniti = 0;
    for (std::size_t i = 0; i < flussi.size(); ++i) {
        if (uniti > 0 && flussi[uniti - 1].giorni == flussi[i].giorni)
            flussi[uniti - 1].importo += flussi[i].importo;
        else
            flussi[uniti++] = flussi[i];
    }
    flussi.resize(uniti);
    std::erase_if(flussi, [](const Flusso& f) { return f.importo == 0; });
    return flussi;
}

// The scan's points: 0, and a grid dense near it and sparser towards the ends (x = sinh of an even
// step). A very long list gets fewer points, so the scan stays within some twenty million terms.
std::vector<long double> puntiDiRicerca(long double da, long double a, std::size_t termini)
{
    const std::size_t richiesti = std::clamp<std::size_t>(20'000'000 / std::max<std::size_t>(termini, 1), 64, 4000);
    const long double meta = static_cast<long double>(richiesti / 2);
    const long double passo = std::asinh(std::max(a, -da)) / meta;
    std::vector<long double> punti;
    for (long double i = -meta; i <= meta; ++i) {
        const long double x = std::sinh(i * passo);
        if (x >= da && x <= a) punti.push_back(x);
    }
    punti.front() = da;
    punti.back() = a;
    return punti;
}

}  // namespace

TassoRendimento tassoDiRendimento(std::vector<Flusso> tutti)
{
    TassoRendimento esito;
    std::vector<long double> giorni;
    std::vector<long double> importi;
    for (const Flusso& f : riuniti(std::move(tutti))) {
        giorni.push_back(f.giorni);
        importi.push_back(f.importo);
    }
    const SommaEsponenziale f(giorni, importi);
    if (f.cambiDiSegno() == 0) {
        esito.motivo = "i flussi non cambiano mai segno, nessun tasso li azzera";
        return esito;
    }

    const long double da = f.zeriDa();
    const long double a = f.zeriA();
    std::vector<Zero> zeri;
    bool completo = true;
    if (auto isolati = zeriDi(f)) {
        zeri = std::move(*isolati);
    } else {
        zeri = zeriTraIPunti(f, puntiDiRicerca(da, a, f.termini()));
        const auto sopra = std::count_if(zeri.begin(), zeri.end(), [](const Zero& z) { return z.x > 0; });
        const auto sotto = std::count_if(zeri.begin(), zeri.end(), [](const Zero& z) { return z.x < 0; });
        completo = static_cast<std::size_t>(sopra) == f.cambiSopraZero() &&
                   static_cast<std::size_t>(sotto) == f.cambiSottoZero();
    }

    for (const Zero& z : zeri) {
        const long double percento = std::expm1(z.x) * 100;
        const double tasso = static_cast<double>(std::min<long double>(percento, std::numeric_limits<double>::max()));
        if (percento > std::numeric_limits<double>::max()) {
            ++esito.oltreMassimo;
        } else if (tasso <= menoCento) {
            ++esito.oltreMinimo;
        } else {
            esito.tassi.push_back(tasso);
            esito.molteplicita.push_back(z.molteplicita);
        }
    }
    using Esito = TassoRendimento::Esito;
    if (!completo)
        esito.esito = Esito::Incompleto;
    else if (zeri.empty())
        esito.motivo = "nessun tasso azzera i flussi";
    else if (zeri.size() == 1 && esito.tassi.size() == 1 && esito.molteplicita.front() == 1)
        esito.esito = Esito::Definito;
    else
        esito.esito = Esito::PiuSoluzioni;
    return esito;
}

}  // namespace morvela

// Calcola and its breakdown with long movement lists: the time per movement must stay flat as
// the lists grow.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calcolo/annoperanno.h"
#include "calcolo/calcolo.h"
#include "calcolo/dettaglio.h"
#include "calcolo/testidettaglio.h"
#include "tests/comune/impostazioniitaliane.h"

namespace {

morvela::Campi campiConMovimenti(int quanti)
{
    morvela::Campi campi;
    campi.Einiziale = "10000";
    campi.Edatai = "01/01/2000";
    campi.Efinale = "25000,5";
    campi.Edataf = "31/12/2025";
    campi.Mmovimento.reserve(static_cast<std::size_t>(quanti), 6 * static_cast<std::size_t>(quanti));
    campi.Mdata.reserve(static_cast<std::size_t>(quanti), 10 * static_cast<std::size_t>(quanti));
    for (int i = 0; i < quanti; ++i) {
        // Deposits and withdrawals alternate, so the capital stays near the initial deposit.
        campi.Mmovimento.push_back(i % 2 == 0 ? "25,5" : "-25,5");
        // Dates cycle through the period; their order does not matter to the cost.
        campi.Mdata.push_back(morvela::dataATesto(morvela::TDataGiorno{36526.0 + i % 9000}, impostazioniItaliane()));
    }
    return campi;
}

void BM_Calcola(benchmark::State& state)
{
    morvela::Calcolo calcolo{impostazioniItaliane()};
    morvela::Campi campi = campiConMovimenti(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        calcolo.bcalcolaClick(campi);
        benchmark::DoNotOptimize(campi.Label8);
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_Calcola)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The breakdown runs Calcola and adds the stretches, the rate of return and the warnings; its
// texts are written out as they are read, so the first row stands for a window's screenful.
void BM_Dettaglio(benchmark::State& state)
{
    const morvela::Campi campi = campiConMovimenti(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const morvela::Dettaglio dettaglio = morvela::calcolaDettaglio(campi, impostazioniItaliane());
        const morvela::TestiDettaglio testi = morvela::testiDettaglio(dettaglio, impostazioniItaliane());
        benchmark::DoNotOptimize(testi.tratti[0]);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_Dettaglio)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

// The rate of return alone, on the flows of campiConMovimenti seen from the investor: the
// initial deposit, the movements and the final value 9496 days later.
void BM_TassoRendimento(benchmark::State& state)
{
    const auto quanti = static_cast<int>(state.range(0));
    std::vector<morvela::Flusso> flussi{{0, -10000.0L}};
    for (int i = 0; i < quanti; ++i) flussi.push_back({static_cast<double>(i % 9000), i % 2 == 0 ? -25.5L : 25.5L});
    flussi.push_back({9496, 25000.5L});
    for (auto _ : state) benchmark::DoNotOptimize(morvela::tassoDiRendimento(flussi));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_TassoRendimento)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

// The statement year by year: the movements spread evenly over 51 years, cut by a valuation on
// each 1 January between; every stretch is a Calcola of its own.
void BM_AnnoPerAnno(benchmark::State& state)
{
    const auto quanti = static_cast<int>(state.range(0));
    const morvela::Impostazioni imp = impostazioniItaliane();
    morvela::Campi campi;
    campi.Einiziale = "10000";
    campi.Edatai = "01/01/1975";
    campi.Efinale = "27000";
    campi.Edataf = "01/01/2026";
    const double inizio = morvela::parseData(campi.Edatai, imp, 2026).giorni;
    const double giorni = morvela::parseData(campi.Edataf, imp, 2026).giorni - inizio;
    for (int i = 0; i < quanti; ++i) {
        campi.Mmovimento.push_back(i % 2 == 0 ? "25,5" : "-25,5");
        campi.Mdata.push_back(morvela::dataATesto(morvela::TDataGiorno{inizio + giorni * i / quanti}, imp));
    }
    std::vector<morvela::ValutazioneLetta> valutazioni;
    for (int anno = 1976; anno <= 2025; ++anno)
        valutazioni.push_back({"01/01/" + std::to_string(anno),
                               std::to_string(10000 + 340 * (anno - 1975)),
                               static_cast<std::size_t>(anno - 1975)});
    for (auto _ : state) benchmark::DoNotOptimize(morvela::annoPerAnno(campi, valutazioni, imp, 2026));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_AnnoPerAnno)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

// The floor to compare Calcola with: the same texts read by a bare strtod and sscanf, with no
// check, rounding or arithmetic. Calcola should stay within twice this time per movement.
void BM_StrtodSscanf(benchmark::State& state)
{
    const morvela::Campi campi = campiConMovimenti(static_cast<int>(state.range(0)));
    // strtod and sscanf want terminated strings.
    const std::vector<std::string> importi = campi.Mmovimento.stringhe();
    const std::vector<std::string> date = campi.Mdata.stringhe();
    for (auto _ : state) {
        double somma = 0;
        for (std::size_t i = 0; i < importi.size(); ++i) {
            int giorno = 0, mese = 0, anno = 0;
            somma += std::strtod(importi[i].c_str(), nullptr);
            somma += std::sscanf(date[i].c_str(), "%d/%d/%d", &giorno, &mese, &anno) + giorno + mese + anno;
        }
        benchmark::DoNotOptimize(somma);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_StrtodSscanf)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

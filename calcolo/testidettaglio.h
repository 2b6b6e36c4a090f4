// The breakdown as the texts a person reads: every figure in the locale's form, each result with
// a sentence on what it measures and its formula with the numbers filled in. The window and the
// command-line program lay these texts out; they compute none of them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "calcolo/dettaglio.h"
#include "calcolo/impostazioni.h"

namespace morvela {

struct VoceRisultato {
    std::string nome;         // "Periodo", "Semplice", …
    std::string valore;       // the label's text, or the figure's own
    std::string descrizione;  // what it measures, in one sentence
    std::string formula;      // with the numbers filled in
    std::string nota;         // what to bear in mind beside it, or empty
};

using Coppia = std::pair<std::string, std::string>;

struct TestiDettaglio {
    std::vector<Coppia> ingressi;
    std::vector<std::string> intestazioni;           // of the stretch table
    std::vector<std::vector<std::string>> tratti;   // one row per stretch, in the calculation's order
    std::vector<Coppia> totali;
    std::vector<VoceRisultato> risultati;           // period, simple, compound, cumulative, rate of return
    std::vector<std::string> avvertenze;
};

TestiDettaglio testiDettaglio(const Dettaglio& dettaglio, const Impostazioni& impostazioni);

// The money-weighted rate in words: "50", "più soluzioni: 10 %; 20 %" or "non definito: <why>".
std::string testoTassoRendimento(const TassoRendimento& tasso, const Impostazioni& impostazioni);

// The whole breakdown as a sheet: titled sections of caption/value rows, the stretch table and the
// results, for a spreadsheet, a CSV file or an HTML table.
std::vector<std::vector<std::string>> foglioDettaglio(const TestiDettaglio& testi);

// Cells joined by the separator, one line per row ending in "\n"; a cell holding the
// separator, a quote or a line break is quoted, its quotes doubled.
std::string foglioComeTesto(const std::vector<std::vector<std::string>>& foglio, char separatore);

}  // namespace morvela

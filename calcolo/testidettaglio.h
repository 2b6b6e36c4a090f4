// The breakdown as the texts a person reads: every figure in the locale's form, each result with
// a sentence on what it measures and its formula with the numbers filled in. The window and the
// command-line program lay these texts out; they compute none of them.
#pragma once

#include <functional>
#include <memory>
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

// The stretch table's rows, each written out only when it is read: a list of a million movements
// would otherwise hold nine million texts that a window draws a screenful of.
class RigheTratti {
public:
    RigheTratti() = default;
    RigheTratti(std::vector<Tratto> tratti, Impostazioni impostazioni, NumeroRiga numero = {});

    std::size_t size() const { return tratti_ ? tratti_->size() : 0; }
    bool empty() const { return size() == 0; }
    // Opening, amount, from, to, days, capital, capital-days, share, running average capital.
    std::vector<std::string> operator[](std::size_t i) const;
    // The stretch itself, for a writer that gives its figures in another form.
    const Tratto& tratto(std::size_t i) const { return tratti_->at(i); }
    // For each column, the first row whose text has the most bytes, worked out from the figures
    // without writing the rows: a window sizes its columns by them at every Calcola. Empty when
    // there are no rows.
    std::vector<std::size_t> righePiuLunghe() const;

private:
    std::shared_ptr<const std::vector<Tratto>> tratti_;
    Impostazioni impostazioni_;
    NumeroRiga numero_;
};

struct TestiDettaglio {
    std::vector<Coppia> ingressi;
    std::vector<std::string> intestazioni;  // of the stretch table
    RigheTratti tratti;                     // one row per stretch, in the calculation's order
    std::vector<Coppia> totali;
    std::vector<VoceRisultato> risultati;  // period, simple, compound, cumulative, rate of return
    std::vector<std::string> avvertenze;
};

TestiDettaglio testiDettaglio(const Dettaglio& dettaglio, const Impostazioni& impostazioni);
// The same, taking the stretches over instead of copying them: a long list is then held once.
TestiDettaglio testiDettaglio(Dettaglio&& dettaglio, const Impostazioni& impostazioni);

// The money-weighted rate in words: a bare number only where it is proven the one rate, else
// every rate found ("più soluzioni: 10 %; 20 %"), with a word on a double rate, on rates out of
// range and on rates that cannot be excluded, or "non definito: <why>" where none can exist.
std::string testoTassoRendimento(const TassoRendimento& tasso, const Impostazioni& impostazioni);

// The whole breakdown as a sheet: titled sections of caption/value rows, the stretch table and the
// results, for a spreadsheet, a CSV file or an HTML table.
std::vector<std::vector<std::string>> foglioDettaglio(const TestiDettaglio& testi);
// The same sheet handed over row by row, for a writer that streams it.
void righeFoglioDettaglio(const TestiDettaglio& testi,
                          const std::function<void(const std::vector<std::string>&)>& riga);

}  // namespace morvela

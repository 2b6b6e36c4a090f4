// The statement year by year as a window lays it out: one row per calendar year of the period,
// each closed by the value the user typed for its 31 December (the last by the final value on the
// final date), and a row for each other valuation the document holds, in its year. The core
// measures the stretches between the rows that have a value; a year without one joins the next.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calcolo/campi.h"
#include "calcolo/impostazioni.h"

namespace morvela {

// A valuation not at a year's end, in the locale's forms.
struct ValutazioneAltra {
    std::string data;
    std::string valore;
};

struct RigaProspetto {
    int anno = 0;
    // The row of the valuation with this index among the others, rather than of a year's end.
    std::optional<std::size_t> altra;
    bool ultima = false;  // the year to date, closed by the final value
    std::string valore;   // the value closing the row, as typed or read
    // From, to, initial value, deposits, withdrawals, gain, return, annual compound, rate of
    // return; none when the row joins the next or nothing could be measured.
    std::vector<std::string> cifre;
    bool unita = false;  // no value: its stretch goes on into the next row's
};

struct Prospetto {
    std::vector<RigaProspetto> righe;
    // The whole period as one stretch, in the rows' columns, but for the returns the stretches'
    // returns linked and that over a year; then its money-weighted rate. None when nothing could
    // be measured.
    std::vector<std::string> totale;
    // Why nothing could be measured: the fields' error, or a valuation's naming its row (from 1).
    std::string errore;
};

// `fineAnno` holds the value typed for each year's 31 December (blank: none); `altre` the
// document's other valuations in its order. Throws nothing: a refusal is in `errore`.
Prospetto prospettoAnni(const Campi& campi,
                        const std::map<int, std::string>& fineAnno,
                        const std::vector<ValutazioneAltra>& altre,
                        const Impostazioni& impostazioni,
                        int annoCorrente);

// 31 December of the year as the locale writes it.
std::string dataFineAnno(int anno, const Impostazioni& impostazioni);

}  // namespace morvela

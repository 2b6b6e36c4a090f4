// The money-weighted annual rate (internal rate of return) of an investment's cash flows, with
// actual/365 day counts as spreadsheets compute XIRR: the annual rate r for which the flows,
// discounted to the first date, add up to zero.
#pragma once

#include <vector>

namespace morvela {

// One cash flow seen from the investor: money put in is negative, money taken out positive.
struct Flusso {
    double giorni = 0;  // days from the initial date
    long double importo = 0;
};

struct TassoRendimento {
    enum class Esito {
        Definito,      // proven to be one rate, simple and representable: tassi holds it
        PiuSoluzioni,  // every rate is accounted for, but not as one number: several, multiple or out of range
        Incompleto,    // the rates counted here were found, but more cannot be excluded
        NonDefinito,   // no rate can zero the flows: motivo says why
    };
    Esito esito = Esito::NonDefinito;
    std::vector<double> tassi;      // annual rates in percent, lowest first
    std::vector<int> molteplicita;  // of each rate: 2 where the flows' value touches zero, 3 and up rarer still
    int oltreMassimo = 0;           // rates too large for a double
    int oltreMinimo = 0;            // rates too close to −100 % to tell from it
    const char* motivo = "";        // for NonDefinito, a short Italian sentence
};

// Every rate of the flows, with what can be proven about them: the running sums of the flows
// bound the rates above and below zero, and where those bounds leave room for more than one
// rate on a side every zero is isolated (see sommaesponenziale.h).
TassoRendimento tassoDiRendimento(std::vector<Flusso> flussi);

}  // namespace morvela

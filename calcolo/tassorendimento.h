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
        Definito,      // one rate: tassi holds it
        PiuSoluzioni,  // several rates zero the flows: tassi holds them all, lowest first
        NonDefinito,   // no rate zeroes the flows: motivo says why
    };
    Esito esito = Esito::NonDefinito;
    std::vector<double> tassi;  // annual rates in percent
    const char* motivo = "";    // for NonDefinito, a short Italian sentence
};

// Solves by bracketing only: the number of sign changes of the time-ordered flows bounds the
// number of rates, so the rate axis is scanned for brackets when there is more than one.
TassoRendimento tassoDiRendimento(std::vector<Flusso> flussi);

}  // namespace morvela

// TDataGiorno: a date as days from 30 December 1899 (day 0), with the date parse and the
// date-to-text conversion.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "calcolo/impostazioni.h"

namespace morvela {

// Day 0 of TDataGiorno; the system clock counts from 1 January 1970 instead.
inline constexpr std::chrono::sys_days giornoZero{std::chrono::year{1899} / 12 / 30};

struct TDataGiorno {
    double giorni = 0;  // the fraction, if any, is the time of day

    friend bool operator==(TDataGiorno, TDataGiorno) = default;
};

// Reads a date (and an optional time of day) in the locale's order and separators; years 0 to
// 99 move into the century of annoCorrente, and a date of two numbers is in annoCorrente.
// Throws Errore("'<testo>' is not a valid date and time").
TDataGiorno parseData(std::string_view testo, const Impostazioni& impostazioni, int annoCorrente);

// Two-digit day and month, four-digit year, in the order parseData reads them back, joined by
// the locale's date separator. The time of day, if any, is dropped.
std::string dataATesto(TDataGiorno data, const Impostazioni& impostazioni);

// The current year by the system clock, for parseData.
int annoDellOrologio();

}  // namespace morvela

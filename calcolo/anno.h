// The year of the formulas: 365 days, leap years included, as the annual rates count it; and
// the two periods measured against it.
#pragma once

#include <cmath>

namespace morvela {

inline constexpr int giorniAnno = 365;

// The period's label shows the period return only below a year and a day; from 366 days on it
// shows "0".
inline constexpr int giorniPeriodoNonMostrato = giorniAnno + 1;

// Shorter than a year either way (the final date may precede the initial one): the annual rates
// are then projections over a year, not returns earned.
inline bool piuBreveDiUnAnno(double giorni)
{
    return std::fabs(giorni) < giorniAnno;
}

}  // namespace morvela

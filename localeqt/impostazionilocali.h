// Reads the locale settings the calculation follows (decimal point, date order and separator,
// time separator, morning and afternoon markers) from a Qt locale.
#pragma once

#include <QLocale>

#include "calcolo/impostazioni.h"

// The C/POSIX locale gives the calculation's defaults: ".", "/" and "m/d/yy".
morvela::Impostazioni impostazioniDaLocale(const QLocale& locale);

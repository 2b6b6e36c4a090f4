// Reads the locale settings the calculation follows (decimal point, date order and separator,
// time separator, morning and afternoon markers) from Qt locales.
#pragma once

#include <QLocale>
#include <QString>
#include <functional>

#include "calcolo/impostazioni.h"

// Numbers from `numeri`, dates and times from `date`: the environment may set them apart
// (LC_NUMERIC, LC_TIME). A C/POSIX locale gives that part the calculation's defaults: "." for
// numbers, "/", "m/d/yy", ":", "AM" and "PM" for dates.
morvela::Impostazioni impostazioniDaLocale(const QLocale& numeri, const QLocale& date);
morvela::Impostazioni impostazioniDaLocale(const QLocale& locale);

// Reads one environment variable; empty when unset.
using LeggiVariabile = std::function<QString(const char* nome)>;

// The environment's settings, category by category as the C library decides them: LC_ALL over
// LC_NUMERIC (numbers) and LC_TIME (dates), then LANG, then `altrimenti`. LC_MESSAGES and
// LANGUAGE, the language of texts, decide nothing here. The names are read by Qt's own locale
// data, so no system locale needs generating.
morvela::Impostazioni impostazioniDellAmbiente(const LeggiVariabile& variabile, const QLocale& altrimenti);
// The same from the process's environment, as it stands at the call; with none of the variables
// set, C, or on Windows the user's regional settings (QLocale::system()).
morvela::Impostazioni impostazioniDellAmbiente();

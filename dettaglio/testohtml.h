// The breakdown's texts as HTML: the whole sheet as one table for the clipboard, and the parts the
// window and the PDF report lay out (caption/value lists, the results, the warnings). Every text is the core's,
// escaped.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "calcolo/testidettaglio.h"

// One <table>, a row per row of the sheet: what a word processor makes a table of when pasting.
QString htmlFoglio(const std::vector<std::vector<std::string>>& foglio);

QString htmlCoppie(const std::vector<morvela::Coppia>& coppie);

QString htmlRisultati(const morvela::TestiDettaglio& testi);

// A list of the warnings, or a line saying there are none.
QString htmlAvvertenze(const morvela::TestiDettaglio& testi);

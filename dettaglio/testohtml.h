// The breakdown's texts as HTML: the whole sheet as one table for the clipboard, and the parts the
// window and the PDF page lay out (caption/value lists, the stretch table, the results, the
// warnings). Every text is the core's, escaped.
#pragma once

#include <QString>
#include <cstddef>
#include <string>
#include <vector>

#include "calcolo/testidettaglio.h"

// One <table>, a row per row of the sheet: what a word processor makes a table of when pasting.
QString htmlFoglio(const std::vector<std::vector<std::string>>& foglio);

QString htmlCoppie(const std::vector<morvela::Coppia>& coppie);

// At most massimoRighe stretches; the rows left out are counted on a last line.
QString htmlTratti(const morvela::TestiDettaglio& testi, std::size_t massimoRighe);

QString htmlRisultati(const morvela::TestiDettaglio& testi);

// A list of the warnings, or a line saying there are none.
QString htmlAvvertenze(const morvela::TestiDettaglio& testi);

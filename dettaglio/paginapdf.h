// The one-page PDF report of a breakdown: the inputs and totals, the stretch table, the capital
// picture and the results with their formulas and the warnings, on an A4 page.
#pragma once

#include "calcolo/testidettaglio.h"

class QIODevice;
class TGraficoCapitale;

// Writes the page to an open device; false when nothing could be painted on it.
bool scriviPaginaPdf(QIODevice& destinazione, const morvela::TestiDettaglio& testi, const TGraficoCapitale& grafico);

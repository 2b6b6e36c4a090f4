// The PDF report of a breakdown on A4 pages: the inputs and totals, the capital picture, the
// results with their formulas and the warnings, then every stretch, the table's header repeated
// on each page and the pages numbered. Printed matter is dark ink on white paper whatever the
// screen's palette, and no text is smaller than 8 points.
#pragma once

#include "calcolo/testidettaglio.h"

class QIODevice;
class TGraficoCapitale;

// Writes the report to an open device; false when nothing could be painted on it.
bool scriviReportPdf(QIODevice& destinazione, const morvela::TestiDettaglio& testi, const TGraficoCapitale& grafico);

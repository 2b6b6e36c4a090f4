// TTabellaPdf: the stretch table measured for paper. Columns share the page's width in proportion
// to their widest text; on a page too narrow for them a cell wraps onto more lines instead of
// being cut. The rows are written out only to be measured and drawn, so a list of any length
// costs one number per row at most.
#pragma once

#include <QFont>
#include <QPainter>
#include <vector>

#include "calcolo/testidettaglio.h"

class TTabellaPdf {
public:
    TTabellaPdf(const morvela::TestiDettaglio& testi,
                const QFont& carattere,
                QPaintDevice* dispositivo,
                double larghezza);

    std::size_t righe() const { return testi_.tratti.size(); }
    double altezzaIntestazione() const { return altezzaIntestazione_; }
    double altezzaRiga(std::size_t riga) const { return altezze_.empty() ? altezzaRiga_ : altezze_[riga]; }

    // Each draws with its top at y and returns the height it took.
    double disegnaIntestazione(QPainter& pittore, double y) const;
    double disegnaRiga(QPainter& pittore, std::size_t riga, double y) const;

private:
    static constexpr int avvolto = Qt::TextWrapAnywhere;

    const morvela::TestiDettaglio& testi_;
    QFont carattere_;
    QFont grassetto_;
    double margine_ = 0;  // inside each cell, left and right
    std::vector<double> larghezze_;
    double altezzaIntestazione_ = 0;
    double altezzaRiga_ = 0;
    std::vector<double> altezze_;  // one per row, only when some cell wraps
};

// The stretch table on paper: a shaded header in bold, a thin rule under every row, the columns
// aligned as in the window's table.
#include "dettaglio/tabellapdf.h"

#include <QFontMetricsF>
#include <algorithm>
#include <numeric>

#include "dettaglio/modellotratti.h"

namespace {

// Measures the table's columns and rows for one paint device, then draws it a piece at a time. The
// constructor finds each column's natural width, fits the widths to the page through ripartisci
// and derives the heights from them; the drawing methods reuse those sizes. The caller keeps y and
// the page breaks, and its painter must work on the device measured. The texts are held by
// reference and must outlive the table.
const QColor coloreIntestazione(0xe6, 0xe6, 0xe6);
const QColor coloreRighe(0xb4, 0xb4, 0xb4);

// The widest word of a header: the header wraps between words, never inside one.
double parolaPiuLarga(const QFontMetricsF& metriche, const QString& testo)
{
    double larghezza = 0;
    for (const QString& parola : testo.split(QLatin1Char(' ')))
        larghezza = std::max(larghezza, metriche.horizontalAdvance(parola));
    return larghezza;
}

// The page's width shared among columns of these natural widths. With room to spare each grows in
// proportion; without, the columns narrower than an even share of what is left keep their width
// (a date, the days) and only the wide ones give some up, to wrap.
std::vector<double> ripartisci(const std::vector<double>& naturali, double larghezza)
{
    const double somma = std::accumulate(naturali.begin(), naturali.end(), 0.0);
    std::vector<double> larghezze(naturali.size());
    if (somma <= larghezza) {
        // Widths of 100 and 300 on a page of 800 become 200 and 600. With no columns somma is
        // zero, but the loop then divides nothing.
        for (std::size_t c = 0; c < naturali.size(); ++c) larghezze[c] = naturali[c] * larghezza / somma;
        return larghezze;
    }
    std::vector<bool> intere(naturali.size(), false);
    double libera = larghezza, larghe = somma;
    // Keeping a narrow column raises the even share of the others, so the passes repeat until one
    // keeps none. Widths 40, 120 and 400 on 300: the share is 100 and 40 stays; 260 for two makes
    // 130 and 120 stays; the last gets 140.
    for (bool cambiato = true; cambiato;) {
        cambiato = false;
        const auto restanti = std::count(intere.begin(), intere.end(), false);
        for (std::size_t c = 0; c < naturali.size(); ++c)
            if (!intere[c] && naturali[c] <= libera / static_cast<double>(restanti)) {
                intere[c] = cambiato = true;
                libera -= naturali[c];
                larghe -= naturali[c];
            }
    }
    // The natural widths exceed the page in total, so at least one column is not kept whole and
    // larghe stays above zero.
    for (std::size_t c = 0; c < naturali.size(); ++c)
        larghezze[c] = intere[c] ? naturali[c] : naturali[c] * libera / larghe;
    return larghezze;
}

}  // namespace

TTabellaPdf::TTabellaPdf(const morvela::TestiDettaglio& testi,
                         const QFont& carattere,
                         QPaintDevice* dispositivo,
                         double larghezza)
    : testi_(testi), carattere_(carattere), grassetto_(carattere)
{
    grassetto_.setBold(true);
    const QFontMetricsF metriche(carattere_, dispositivo), metricheGrassetto(grassetto_, dispositivo);
    margine_ = metriche.height() * 0.3;
    const std::size_t colonne = testi.intestazioni.size();

    std::vector<double> naturali(colonne);
    for (std::size_t c = 0; c < colonne; ++c)
        naturali[c] = parolaPiuLarga(metricheGrassetto, QString::fromStdString(testi.intestazioni[c]));
    // Every row is read, since the widest cell may be anywhere. A row must have a cell for each
    // heading, as riga[c] is not checked.
    for (std::size_t r = 0; r < righe(); ++r) {
        const std::vector<std::string> riga = testi.tratti[r];
        for (std::size_t c = 0; c < colonne; ++c)
            naturali[c] = std::max(naturali[c], metriche.horizontalAdvance(QString::fromStdString(riga[c])));
    }
    for (double& n : naturali) n += 2 * margine_;
    const double somma = std::accumulate(naturali.begin(), naturali.end(), 0.0);
    larghezze_ = ripartisci(naturali, larghezza);

    // The width is the one the text is drawn in, inside the margins; the huge height leaves the
    // wrapped lines all the room they ask for.
    const auto altezza = [&](const QFontMetricsF& m, std::size_t c, const QString& testo, int avvolgi) {
        return m.boundingRect(QRectF(0, 0, larghezze_[c] - 2 * margine_, 1e9), avvolgi, testo).height();
    };
    for (std::size_t c = 0; c < colonne; ++c)
        altezzaIntestazione_ =
            std::max(altezzaIntestazione_,
                     altezza(metricheGrassetto, c, QString::fromStdString(testi.intestazioni[c]), Qt::TextWordWrap));
    altezzaIntestazione_ += 2 * margine_;
    // Half a margin above the text and half below, as disegnaRiga places it.
    altezzaRiga_ = metriche.height() + margine_;
    // Only a page narrower than the texts needs every row measured.
    if (somma <= larghezza) return;
    // Filling altezze_ switches altezzaRiga from the shared height to one per row. Each starts
    // from a single line's height, so a row of empty cells does not collapse.
    altezze_.assign(righe(), altezzaRiga_);
    for (std::size_t r = 0; r < righe(); ++r) {
        const std::vector<std::string> riga = testi.tratti[r];
        for (std::size_t c = 0; c < colonne; ++c)
            altezze_[r] =
                std::max(altezze_[r], altezza(metriche, c, QString::fromStdString(riga[c]), avvolto) + margine_);
    }
}

double TTabellaPdf::disegnaIntestazione(QPainter& pittore, double y) const
{
    const double larghezza = std::accumulate(larghezze_.begin(), larghezze_.end(), 0.0);
    pittore.fillRect(QRectF(0, y, larghezza, altezzaIntestazione_), coloreIntestazione);
    pittore.setFont(grassetto_);
    double x = 0;
    for (std::size_t c = 0; c < larghezze_.size(); ++c) {
        pittore.drawText(QRectF(x + margine_, y + margine_, larghezze_[c] - 2 * margine_, altezzaIntestazione_),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                         QString::fromStdString(testi_.intestazioni[c]));
        x += larghezze_[c];
    }
    return altezzaIntestazione_;
}

double TTabellaPdf::disegnaRiga(QPainter& pittore, std::size_t riga, double y) const
{
    const std::vector<std::string> celle = testi_.tratti[riga];
    const double altezza = altezzaRiga(riga);
    pittore.setFont(carattere_);
    double x = 0;
    for (std::size_t c = 0; c < larghezze_.size(); ++c) {
        pittore.drawText(QRectF(x + margine_, y + margine_ / 2, larghezze_[c] - 2 * margine_, altezza - margine_),
                         TModelloTratti::allineamento(static_cast<int>(c)) | avvolto,
                         QString::fromStdString(celle[c]));
        x += larghezze_[c];
    }
    // A row's texts use the painter's pen as they find it, so it is put back: a grey left behind
    // would print the next row in grey.
    const QPen penna = pittore.pen();
    // Width zero is a cosmetic pen, one pixel wide at any scale.
    pittore.setPen(QPen(coloreRighe, 0));
    pittore.drawLine(QPointF(0, y + altezza), QPointF(x, y + altezza));
    pittore.setPen(penna);
    return altezza;
}

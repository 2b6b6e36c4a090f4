// The PDF page is laid out as text above the picture and text below it, drawn at the writer's
// resolution. A long stretch table is cut to what fits (the CSV has all of it), and if the page
// still overflows everything is scaled down together, so the report never takes a second page.
#include "dettaglio/paginapdf.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include "dettaglio/graficocapitale.h"
#include "dettaglio/testohtml.h"

namespace {

// Enough for a year of monthly movements; more would make the table unreadably small.
constexpr std::size_t righePagina = 24;

void componi(QTextDocument& documento, QPdfWriter& pdf, double larghezza, const QString& html)
{
    documento.documentLayout()->setPaintDevice(&pdf);
    documento.setDefaultFont(QFont(QStringLiteral("Sans Serif"), 8));
    documento.setDocumentMargin(0);
    documento.setTextWidth(larghezza);
    documento.setHtml(html);
}

}  // namespace

bool scriviPaginaPdf(QIODevice& destinazione, const morvela::TestiDettaglio& testi, const TGraficoCapitale& grafico)
{
    QPdfWriter pdf(&destinazione);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    pdf.setTitle(QStringLiteral("Dettaglio del calcolo"));
    pdf.setCreator(QStringLiteral("Morvela"));
    QPainter pittore;
    if (!pittore.begin(&pdf)) return false;

    const QSizeF pagina = pdf.pageLayout().paintRectPixels(pdf.resolution()).size();
    const double larghezza = pagina.width();
    QTextDocument sopra, sotto;
    componi(sopra,
            pdf,
            larghezza,
            QStringLiteral("<h2>Dettaglio del calcolo</h2><table width=\"100%\"><tr><td valign=\"top\"><h4>Dati</h4>") +
                htmlCoppie(testi.ingressi) + QStringLiteral("</td><td valign=\"top\"><h4>Totali</h4>") +
                htmlCoppie(testi.totali) + QStringLiteral("</td></tr></table><h4>Tratti</h4>") +
                htmlTratti(testi, righePagina) + QStringLiteral("<h4>Capitale versato nel tempo</h4>"));
    componi(sotto,
            pdf,
            larghezza,
            QStringLiteral("<h4>Risultati</h4>") + htmlRisultati(testi) + QStringLiteral("<h4>Avvertenze</h4>") +
                htmlAvvertenze(testi));
    const double altezzaGrafico = larghezza * 0.32;
    const double spazio = larghezza * 0.02;
    const double altezza = sopra.size().height() + altezzaGrafico + spazio + sotto.size().height();
    if (altezza > pagina.height()) {
        const double scala = pagina.height() / altezza;
        pittore.scale(scala, scala);
    }

    sopra.drawContents(&pittore);
    pittore.translate(0, sopra.size().height());
    pittore.setFont(QFont(QStringLiteral("Sans Serif"), 8));
    grafico.disegna(pittore, QRectF(0, 0, larghezza, altezzaGrafico), QPalette(Qt::black, Qt::white));
    pittore.translate(0, altezzaGrafico + spazio);
    sotto.drawContents(&pittore);
    return pittore.end();
}

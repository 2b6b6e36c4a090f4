// The report is laid out twice by the same code: first without a painter, to count the pages,
// then with one, so every foot can say "Pagina N di M".
#include "dettaglio/paginapdf.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include "dettaglio/graficocapitale.h"
#include "dettaglio/tabellapdf.h"
#include "dettaglio/testohtml.h"

namespace {

// Builds the PDF report from parts measured once and then paged twice. scriviReportPdf sets the
// page, composes two HTML documents and measures the table, all in the writer's pixels; impagina
// then walks them in order, with the chart after the first document, through an Impaginatore that
// keeps the page number and the height taken. The first walk hands its last page number to the
// second, which paints. Page size and margins must be set before anything is measured.
const QString famiglia = QStringLiteral("Sans Serif");

QPalette carta()
{
    QPalette tavolozza(Qt::black, Qt::white);
    tavolozza.setColor(QPalette::Text, Qt::black);
    tavolozza.setColor(QPalette::Base, Qt::white);
    tavolozza.setColor(QPalette::Mid, QColor(0xc8, 0xc8, 0xc8));
    return tavolozza;
}

void componi(QTextDocument& documento, QPdfWriter& pdf, double larghezza, const QString& html)
{
    // Set before the text, so that fonts are measured at the PDF's resolution and larghezza, in
    // the same pixels, is the width the lines break at.
    documento.documentLayout()->setPaintDevice(&pdf);
    documento.setDefaultFont(QFont(famiglia, 9));
    documento.setDocumentMargin(0);
    documento.setTextWidth(larghezza);
    documento.setHtml(html);
}

// Where the next thing goes: the page and the height already taken on it. Without a painter it
// only counts.
class Impaginatore {
public:
    Impaginatore(QPdfWriter& pdf, QPainter* pittore, int pagine)
        : pdf_(pdf),
          pittore_(pittore),
          pagine_(pagine),
          piccolo_(famiglia, 8),
          pagina_(pdf.pageLayout().paintRectPixels(pdf.resolution()).size())
    {
        piede_ = QFontMetricsF(piccolo_, &pdf).height() * 1.5;
    }

    QPainter* pittore() const { return pittore_; }
    double larghezza() const { return pagina_.width(); }
    double utile() const { return pagina_.height() - piede_; }
    double resto() const { return utile() - y; }
    // The current page's number, which is the total only once a walk has finished: two page
    // changes from 1 give 3.
    int pagine() const { return numero_; }

    void nuovaPagina()
    {
        // The foot goes first, while the painter is still on the page being left and numero_ still
        // holds its number.
        piede();
        if (pittore_) pdf_.newPage();
        ++numero_;
        y = 0;
    }
    void fine() { piede(); }

    // Needs this much room below, else goes on to the next page.
    void spazio(double altezza)
    {
        // At the top of a page nothing is gained by another: without y > 0, a block taller than a
        // page would leave a blank one before it.
        if (altezza > resto() && y > 0) nuovaPagina();
    }

    // A document taller than the page left goes on a fresh one, and on as many as it needs.
    void documento(const QTextDocument& documento)
    {
        const double altezza = documento.size().height();
        // A document that fits on one page is kept whole; a taller one starts in the room left and
        // is sliced. With 1000 usable, y at 700 and a height of 1500, the slices are 300, 1000 and
        // 200, and y ends at 200.
        if (altezza <= utile()) spazio(altezza);
        for (double fatto = 0; fatto < altezza;) {
            // Without this a full page would give slices of zero height and the loop would never
            // end.
            if (resto() <= 0) nuovaPagina();
            const double parte = std::min(altezza - fatto, resto());
            if (pittore_) {
                pittore_->save();
                // Brings the document's height fatto to y on the page. The clip is in the
                // document's coordinates, so it is set after the shift; save and restore keep both
                // from what is drawn next.
                pittore_->translate(0, y - fatto);
                QAbstractTextDocumentLayout::PaintContext contesto;
                contesto.palette = carta();
                contesto.clip = QRectF(0, fatto, larghezza(), parte);
                pittore_->setClipRect(contesto.clip);
                documento.documentLayout()->draw(pittore_, contesto);
                pittore_->restore();
            }
            y += parte;
            fatto += parte;
        }
    }

    double y = 0;

private:
    void piede()
    {
        if (!pittore_) return;
        // The small font and black pen stay on the painter, so whatever is drawn after a page
        // change sets its own font.
        pittore_->setFont(piccolo_);
        pittore_->setPen(Qt::black);
        pittore_->drawText(QRectF(0, utile(), larghezza(), piede_),
                           Qt::AlignRight | Qt::AlignBottom,
                           QStringLiteral("Dettaglio del calcolo – pagina %1 di %2").arg(numero_).arg(pagine_));
    }

    QPdfWriter& pdf_;
    QPainter* pittore_;
    int pagine_;
    QFont piccolo_;
    QSizeF pagina_;
    double piede_ = 0;
    int numero_ = 1;
};

struct Parti {
    const QTextDocument& testa;
    const TGraficoCapitale& grafico;
    const QTextDocument& risultati;
    const TTabellaPdf& tabella;
};

// Every change of y and every page change stays outside the tests on pittore, so that the counting
// walk makes them too; a step taken only when painting would put the total in the feet out.
void impagina(Impaginatore& p, const Parti& parti)
{
    QPainter* pittore = p.pittore();
    if (pittore) pittore->setPen(Qt::black);
    p.documento(parti.testa);

    const double altezzaGrafico = p.larghezza() * 0.32;
    p.spazio(altezzaGrafico);
    if (pittore) {
        pittore->setFont(QFont(famiglia, 8));
        parti.grafico.disegna(*pittore, QRectF(0, p.y, p.larghezza(), altezzaGrafico), carta());
    }
    p.y += altezzaGrafico + p.larghezza() * 0.02;
    p.documento(parti.risultati);

    // The table's title never stands alone at the foot of a page: its header and a row go with it.
    const QFont titolo(famiglia, 10, QFont::Bold);
    const double altezzaTitolo = QFontMetricsF(titolo, pittore ? pittore->device() : nullptr).height() * 1.8;
    const TTabellaPdf& tabella = parti.tabella;
    p.spazio(altezzaTitolo + tabella.altezzaIntestazione() + (tabella.righe() ? tabella.altezzaRiga(0) : 0));
    if (pittore) {
        pittore->setFont(titolo);
        pittore->setPen(Qt::black);
        pittore->drawText(QRectF(0, p.y, p.larghezza(), altezzaTitolo), Qt::AlignLeft | Qt::AlignVCenter, "Tratti");
    }
    p.y += altezzaTitolo;
    if (pittore) tabella.disegnaIntestazione(*pittore, p.y);
    p.y += tabella.altezzaIntestazione();
    for (std::size_t r = 0; r < tabella.righe(); ++r) {
        if (tabella.altezzaRiga(r) > p.resto()) {
            p.nuovaPagina();
            if (pittore) tabella.disegnaIntestazione(*pittore, p.y);
            p.y += tabella.altezzaIntestazione();
        }
        if (pittore) tabella.disegnaRiga(*pittore, r, p.y);
        p.y += tabella.altezzaRiga(r);
    }
    // nuovaPagina writes the foot of the page it leaves, so the last page needs its own.
    p.fine();
}

}  // namespace

bool scriviReportPdf(QIODevice& destinazione, const morvela::TestiDettaglio& testi, const TGraficoCapitale& grafico)
{
    QPdfWriter pdf(&destinazione);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    pdf.setTitle(QStringLiteral("Dettaglio del calcolo"));
    pdf.setCreator(QStringLiteral("Morvela"));

    const double larghezza = pdf.pageLayout().paintRectPixels(pdf.resolution()).width();
    QTextDocument testa, risultati;
    componi(testa,
            pdf,
            larghezza,
            QStringLiteral("<h2>Dettaglio del calcolo</h2><table width=\"100%\"><tr><td valign=\"top\"><h4>Dati</h4>") +
                htmlCoppie(testi.ingressi) + QStringLiteral("</td><td valign=\"top\"><h4>Totali</h4>") +
                htmlCoppie(testi.totali) + QStringLiteral("</td></tr></table><h4>Capitale versato nel tempo</h4>"));
    componi(risultati,
            pdf,
            larghezza,
            QStringLiteral("<h4>Risultati</h4>") + htmlRisultati(testi) + QStringLiteral("<h4>Avvertenze</h4>") +
                htmlAvvertenze(testi));
    const TTabellaPdf tabella(testi, QFont(famiglia, 8), &pdf, larghezza);
    const Parti parti{testa, grafico, risultati, tabella};

    Impaginatore conta(pdf, nullptr, 0);
    impagina(conta, parti);
    // Declared after pdf, so it is destroyed first, while the device it paints on still exists.
    QPainter pittore;
    if (!pittore.begin(&pdf)) return false;
    Impaginatore disegna(pdf, &pittore, conta.pagine());
    impagina(disegna, parti);
    return pittore.end();
}

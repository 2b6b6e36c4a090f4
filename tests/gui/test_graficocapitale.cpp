// The capital picture drawn into an image: it stays inside the area it is given, follows the
// palette, and keeps the line and the average in view however many movements there are.
#include <QDate>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "calcolo/dettaglio.h"
#include "dettaglio/graficocapitale.h"
#include "tests/comune/impostazioniitaliane.h"
#include "tests/core/campidi.h"

namespace {

const QColor coloreCapitale(0x1f, 0x5f, 0xa8);
const QColor coloreMedio(0xd9, 0x6c, 0x00);
const QColor colorePrelievo(0xc0, 0x2b, 0x2b);

QPalette scura()
{
    QPalette tavolozza(QColor(220, 220, 220), QColor(45, 45, 45));
    tavolozza.setColor(QPalette::Base, QColor(30, 30, 30));
    tavolozza.setColor(QPalette::Mid, QColor(90, 90, 90));
    return tavolozza;
}

// Deposits and withdrawals of 100 taken in turn, one every day from 2 January 2020.
morvela::Campi alterni(int quanti)
{
    morvela::Campi campi = morvela::campiDi("10000", "01/01/2020", "10500", "01/01/2040");
    for (int i = 0; i < quanti; ++i) {
        campi.Mmovimento.push_back(i % 2 ? "-100" : "100");
        campi.Mdata.push_back(QDate(2020, 1, 2).addDays(i).toString("dd/MM/yyyy").toStdString());
    }
    return campi;
}

// The picture inside area, on an image filled with the palette's window colour.
QImage disegno(const morvela::Campi& campi, const QPalette& tavolozza, QSize dimensione, QRectF area)
{
    TGraficoCapitale grafico;
    grafico.imposta(morvela::calcolaDettaglio(campi, impostazioniItaliane()), impostazioniItaliane());
    QImage immagine(dimensione, QImage::Format_RGB32);
    immagine.fill(tavolozza.color(QPalette::Window));
    QPainter pittore(&immagine);
    pittore.setFont(QFont(QStringLiteral("Sans Serif"), 9));
    grafico.disegna(pittore, area, tavolozza);
    return immagine;
}

int pixelDi(const QImage& immagine, const QColor& colore)
{
    int quanti = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x) {
            const QColor c = immagine.pixelColor(x, y);
            quanti += std::abs(c.red() - colore.red()) + std::abs(c.green() - colore.green()) +
                          std::abs(c.blue() - colore.blue()) <
                      30;
        }
    return quanti;
}

}  // namespace

class TestGraficoCapitale : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void restaNellArea_data()
    {
        QTest::addColumn<morvela::Campi>("campi");
        QTest::newRow("un anno") << morvela::campiDi("100", "01/01/2025", "110", "01/01/2026");
        QTest::newRow("data finale prima") << morvela::campiDi("100", "01/01/2026", "110", "01/01/2025");
        QTest::newRow("movimento dopo la fine")
            << morvela::campiDi("100", "01/01/2025", "110", "01/01/2026", {"-500"}, {"01/06/2026"});
    }

    void restaNellArea()
    {
        QFETCH(morvela::Campi, campi);
        const QPalette tavolozza(Qt::black, Qt::white);
        const QRect area(100, 40, 420, 180);
        const QImage immagine = disegno(campi, tavolozza, QSize(720, 300), area);
        int fuori = 0;
        for (int y = 0; y < immagine.height(); ++y)
            for (int x = 0; x < immagine.width(); ++x)
                fuori += !area.contains(x, y) && immagine.pixelColor(x, y) != QColor(Qt::white);
        QCOMPARE(fuori, 0);
    }

    // A dark palette gets a dark plot, not a white rectangle with light texts around it.
    void seguelaTavolozzaScura()
    {
        const QImage immagine = disegno(morvela::campiDi("100", "01/01/2025", "110", "01/01/2026"),
                                        scura(),
                                        QSize(420, 180),
                                        QRect(0, 0, 420, 180));
        QCOMPARE_LT(pixelDi(immagine, Qt::white), 420 * 180 / 100);
        QCOMPARE_GT(pixelDi(immagine, QColor(30, 30, 30)), 420 * 180 / 3);
    }

    // Thousands of markers must not hide the line, nor the withdrawals (drawn after the
    // deposits) paint it over as one red band: the line shows at least as much of itself as a
    // capital that never moves, drawn across the same plot with the same font, whichever font
    // the machine has.
    void lineaVisibileConMigliaiaDiMovimenti()
    {
        const QPalette tavolozza(Qt::black, Qt::white);
        const QImage immagine = disegno(alterni(3000), tavolozza, QSize(420, 180), QRect(0, 0, 420, 180));
        const QImage piatta = disegno(morvela::campiDi("10000", "01/01/2020", "10500", "01/01/2040"),
                                      tavolozza,
                                      QSize(420, 180),
                                      QRect(0, 0, 420, 180));
        qInfo("%d pixels of the line, %d of a flat one",
              pixelDi(immagine, coloreCapitale),
              pixelDi(piatta, coloreCapitale));
        QCOMPARE_GE(pixelDi(immagine, coloreCapitale), pixelDi(piatta, coloreCapitale));
        QCOMPARE_LT(pixelDi(immagine, colorePrelievo), pixelDi(immagine, coloreCapitale));
    }

    // Without movements the average is the capital: its dashes must show on the line.
    void medioVisibileSullaLinea()
    {
        const QImage immagine = disegno(morvela::campiDi("100", "01/01/2025", "110", "01/01/2026"),
                                        QPalette(Qt::black, Qt::white),
                                        QSize(420, 180),
                                        QRect(0, 0, 420, 180));
        QCOMPARE_GT(pixelDi(immagine, coloreMedio), 100);
    }
};

QTEST_MAIN(TestGraficoCapitale)
#include "test_graficocapitale.moc"

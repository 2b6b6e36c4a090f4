// The PDF report read back with poppler's tools: every stretch on numbered pages with the table's
// header on each, text no smaller than 8 points across the page's width, and dark ink on white
// paper under a dark screen palette.
#include <QApplication>
#include <QDate>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "calcolo/dettaglio.h"
#include "dettaglio/dettaglio.h"
#include "tests/comune/impostazioniitaliane.h"
#include "tests/core/campidi.h"

namespace {

// Deposits of 10 on the first of each month from February 2020, a number of them.
morvela::Campi mensili(int movimenti)
{
    morvela::Campi campi = morvela::campiDi("1000", "01/01/2020", "2000", "01/01/2030");
    for (int i = 0; i < movimenti; ++i) {
        campi.Mmovimento.push_back("10");
        campi.Mdata.push_back(QDate(2020, 2, 1).addMonths(i).toString("dd/MM/yyyy").toStdString());
    }
    return campi;
}

struct Parola {
    QString testo;
    QRectF riquadro;  // in points
};

// The words of each page with their boxes, as pdftotext finds them.
QList<QList<Parola>> paroleDelPdf(const QString& percorso)
{
    QProcess pdftotext;
    pdftotext.start(QStandardPaths::findExecutable("pdftotext"), {"-bbox", percorso, "-"});
    pdftotext.waitForFinished(60000);
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QList<QList<Parola>> pagine;
    static const QRegularExpression voce(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto trovata = voce.globalMatch(html); trovata.hasNext();) {
        const auto m = trovata.next();
        if (m.captured(0).startsWith("<page")) {
            pagine.append(QList<Parola>{});
            continue;
        }
        pagine.last().append({m.captured(5),
                              QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                     QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return pagine;
}

// The top of the table's header on a page, where its first five captions stand side by side;
// none when the page has no such line.
std::optional<double> intestazioneTabella(const QList<Parola>& pagina)
{
    for (const Parola& apertura : pagina) {
        if (apertura.testo != QStringLiteral("Apertura")) continue;
        const auto accanto = [&](const QString& testo) {
            return std::any_of(pagina.begin(), pagina.end(), [&](const Parola& p) {
                return p.testo == testo && std::abs(p.riquadro.top() - apertura.riquadro.top()) < 1 &&
                       p.riquadro.left() > apertura.riquadro.left();
            });
        };
        if (accanto("Importo") && accanto("Dal") && accanto("Al") && accanto("Giorni")) return apertura.riquadro.top();
    }
    return std::nullopt;
}

QString testoDi(const QList<Parola>& parole)
{
    QStringList testi;
    for (const Parola& p : parole) testi << p.testo;
    return testi.join(' ');
}

}  // namespace

class TestReportPdf : public QObject {
    Q_OBJECT

    QTemporaryDir cartella;

    QString salva(const morvela::Campi& campi, const QString& nome)
    {
        TDettaglio finestra;
        finestra.imposta(morvela::calcolaDettaglio(campi, impostazioniItaliane()), impostazioniItaliane());
        const QString percorso = cartella.filePath(nome);
        if (!finestra.salvaPdf(percorso)) return {};
        return percorso;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
            QStandardPaths::findExecutable("pdftoppm").isEmpty())
            QSKIP("poppler-utils is not installed: the report cannot be read back");
    }

    // 120 stretches: beyond what one page holds, so the table runs on over numbered pages.
    void ogniTrattoSuPagineNumerate()
    {
        const QString percorso = salva(mensili(119), "lungo.pdf");
        QVERIFY(!percorso.isEmpty());
        const auto pagine = paroleDelPdf(percorso);
        QCOMPARE_GT(pagine.size(), 2);
        QString tutto;
        for (int n = 0; n < pagine.size(); ++n) {
            const QString testo = testoDi(pagine[n]);
            QVERIFY2(testo.endsWith(QStringLiteral("pagina %1 di %2").arg(n + 1).arg(pagine.size())),
                     qPrintable(testo));
            // Each page past the first goes on with the table, under its header: no row of it
            // stands above the header. Where the table's rows are read in the words' order
            // depends on the font, so their places are compared.
            if (n > 0) {
                const auto intestazione = intestazioneTabella(pagine[n]);
                QVERIFY2(intestazione, qPrintable(testo.left(80)));
                for (const Parola& parola : pagine[n])
                    if (parola.testo == QStringLiteral("Movimento,") || parola.testo == QStringLiteral("Versamento"))
                        QCOMPARE_GT(parola.riquadro.top(), *intestazione);
            }
            tutto += testo + ' ';
        }
        for (int riga = 1; riga <= 119; ++riga)
            QVERIFY2(tutto.contains(QStringLiteral("Movimento, riga %1 ").arg(riga)),
                     qPrintable(QString::number(riga)));
        QVERIFY(!tutto.contains("non mostrati"));
    }

    // Not shrunk to fit a page: no word is smaller than 8-point type, and the table spans the width.
    void testoLeggibileSullaLarghezza()
    {
        const QString percorso = salva(mensili(40), "medio.pdf");
        QVERIFY(!percorso.isEmpty());
        const auto pagine = paroleDelPdf(percorso);
        double destra = 0;
        for (const auto& pagina : pagine)
            for (const Parola& parola : pagina) {
                QVERIFY2(parola.riquadro.height() >= 8, qPrintable(parola.testo));
                destra = std::max(destra, parola.riquadro.right());
            }
        // A4 is 595 points wide, with 15 mm (42.5 points) margins.
        QCOMPARE_GT(destra, 540);
    }

    // Figures too wide for the page wrap inside their cells, all within the margins, while the
    // narrow columns (the dates) keep their width and stay whole.
    void cifreLungheRestanoNeiMargini()
    {
        const QString percorso = salva(morvela::campiDi("2223372036854,1234",
                                                        "01/01/2000",
                                                        "2923372036854,5",
                                                        "01/02/2000",
                                                        {"-461168601842,1234", "461168601842,1111"},
                                                        {"02/01/2000", "03/01/2000"}),
                                       "larghe.pdf");
        QVERIFY(!percorso.isEmpty());
        QStringList parole;
        for (const auto& pagina : paroleDelPdf(percorso))
            for (const Parola& parola : pagina) {
                QVERIFY2(parola.riquadro.left() >= 42 && parola.riquadro.right() <= 553.5, qPrintable(parola.testo));
                parole << parola.testo;
            }
        for (const char* data : {"01/01/2000", "02/01/2000", "03/01/2000", "01/02/2000"})
            QCOMPARE_GE(parole.count(data), 2);
    }

    // Printed matter is dark on white, whatever the screen's palette: a dark palette leaves the
    // page as dark as a light one does, with the same ink whichever font the machine has.
    void inchiostroScuroConTavolozzaScura()
    {
        const QPalette prima = QApplication::palette();
        const auto inchiostro = [this](const QString& nome) {
            const QString percorso = salva(mensili(3), nome + ".pdf");
            QProcess pdftoppm;
            pdftoppm.start(QStandardPaths::findExecutable("pdftoppm"),
                           {"-r", "50", "-png", "-f", "1", "-singlefile", percorso, cartella.filePath(nome)});
            pdftoppm.waitForFinished(60000);
            const QImage pagina(cartella.filePath(nome + ".png"));
            int scuri = 0, bianchi = 0;
            for (int y = 0; y < pagina.height(); ++y)
                for (int x = 0; x < pagina.width(); ++x) {
                    const QColor c = pagina.pixelColor(x, y);
                    scuri += c.lightness() < 80;
                    bianchi += c == QColor(Qt::white);
                }
            return std::tuple{scuri, bianchi, pagina.width() * pagina.height()};
        };
        const auto [scuriChiara, bianchiChiara, areaChiara] = inchiostro("chiaro");
        QPalette scura(QColor(220, 220, 220), QColor(45, 45, 45));
        scura.setColor(QPalette::Base, QColor(30, 30, 30));
        scura.setColor(QPalette::Text, QColor(220, 220, 220));
        QApplication::setPalette(scura);
        const auto [scuri, bianchi, area] = inchiostro("scuro");
        QApplication::setPalette(prima);
        qInfo("%d dark pixels under a dark palette, %d under a light one", scuri, scuriChiara);
        // Light grey ink would leave hardly a dark pixel but the picture's lines.
        QCOMPARE_GT(scuriChiara, 0);
        QCOMPARE_GE(scuri, scuriChiara * 95 / 100);
        QCOMPARE_GT(bianchi, area * 3 / 4);
    }
};

QTEST_MAIN(TestReportPdf)
#include "test_reportpdf.moc"

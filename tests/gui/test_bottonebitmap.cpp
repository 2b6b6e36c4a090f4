// The bitmap buttons' pictures: they stand out from the button on a light and on a dark palette,
// and are sharp on a screen at any scale.
#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "app/bottonebitmap.h"
#include "app/glifi.h"
#include "tests/comune/contrasto.h"

namespace {

const std::pair<const char*, TBottoneBitmap::Glifo> glifi[] = {{"porta", TBottoneBitmap::Glifo::Porta},
                                                               {"spunta", TBottoneBitmap::Glifo::Spunta},
                                                               {"domanda", TBottoneBitmap::Glifo::Domanda},
                                                               {"frecce", TBottoneBitmap::Glifo::Frecce}};

QImage disegnato(TBottoneBitmap::Glifo glifo, const QPalette& tavolozza)
{
    TBottoneBitmap bottone;
    bottone.resize(132, 41);
    bottone.setText(QStringLiteral("Esci"));
    bottone.setGlifo(glifo);
    // Set after the picture, as when the desktop's palette changes while the program runs.
    bottone.setPalette(tavolozza);
    return bottone.grab().toImage();
}

// Whether the picture's opaque pixels are somewhere in the image exactly as they are.
bool contiene(const QImage& immagine, const QImage& figura)
{
    QList<QPoint> pieni;
    for (int y = 0; y < figura.height(); ++y)
        for (int x = 0; x < figura.width(); ++x)
            if (qAlpha(figura.pixel(x, y)) == 255) pieni.append(QPoint(x, y));
    for (int y = 0; y + figura.height() <= immagine.height(); ++y) {
        for (int x = 0; x + figura.width() <= immagine.width(); ++x) {
            const QPoint angolo(x, y);
            if (std::all_of(pieni.cbegin(), pieni.cend(), [&](const QPoint& punto) {
                    return immagine.pixel(angolo + punto) == figura.pixel(punto);
                }))
                return true;
        }
    }
    return false;
}

}  // namespace

class TestBottoneBitmap : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The pixels the picture changes on the bare button: most must stand out from what they
    // cover with the 3:1 contrast asked of graphics, antialiased edges being the rest.
    void figuraLeggibile_data()
    {
        QTest::addColumn<TBottoneBitmap::Glifo>("glifo");
        QTest::addColumn<QColor>("colore");
        for (const auto& [nome, glifo] : glifi) {
            QTest::addRow("%s su chiaro", nome) << glifo << QColor(239, 239, 239);
            QTest::addRow("%s su scuro", nome) << glifo << QColor(53, 53, 53);
        }
    }

    void figuraLeggibile()
    {
        QFETCH(TBottoneBitmap::Glifo, glifo);
        QFETCH(QColor, colore);
        const QPalette tavolozza(colore);
        const QImage con = disegnato(glifo, tavolozza);
        const QImage senza = disegnato(TBottoneBitmap::Glifo::Nessuno, tavolozza);
        int cambiati = 0;
        int leggibili = 0;
        for (int y = 0; y < con.height(); ++y) {
            for (int x = 0; x < con.width(); ++x) {
                if (con.pixel(x, y) == senza.pixel(x, y)) continue;
                ++cambiati;
                if (contrasto(con.pixel(x, y), senza.pixel(x, y)) >= 3) ++leggibili;
            }
        }
        QCOMPARE_GT(cambiati, 20);
        QCOMPARE_GE(leggibili * 2, cambiati);
    }

    // A picture has as many pixels as the screen gives it, enabled and greyed: at 150 % a
    // picture of 18 pixels has 27, at the same size on the screen.
    void figuraAllaScala_data()
    {
        QTest::addColumn<qreal>("scala");
        QTest::newRow("100 %") << 1.0;
        QTest::newRow("125 %") << 1.25;
        QTest::newRow("150 %") << 1.5;
        QTest::newRow("200 %") << 2.0;
    }

    void figuraAllaScala()
    {
        QFETCH(qreal, scala);
        const QIcon icona = disegnaGlifo(TBottoneBitmap::Glifo::Porta, QPalette(), scala);
        for (const QIcon::Mode modo : {QIcon::Normal, QIcon::Disabled}) {
            const QPixmap figura = icona.pixmap(QSize(18, 18), scala, modo);
            QCOMPARE(figura.devicePixelRatio(), scala);
            QCOMPARE(figura.size(), QSize(18, 18) * scala);
        }
    }

    // The button shows its picture as drawn for its screen's pixels, not one drawn for fewer
    // pixels and enlarged, blurred, to the same size. Run on scaled screens by the
    // test_bottonebitmap_scala_* tests.
    void figuraNitida_data()
    {
        QTest::addColumn<TBottoneBitmap::Glifo>("glifo");
        for (const auto& [nome, glifo] : glifi) QTest::newRow(nome) << glifo;
    }

    void figuraNitida()
    {
        QFETCH(TBottoneBitmap::Glifo, glifo);
        const QPalette tavolozza(QColor(239, 239, 239));
        const qreal scala = qApp->devicePixelRatio();
        const QImage bottone = disegnato(glifo, tavolozza);
        QCOMPARE(bottone.devicePixelRatio(), scala);
        const QImage figura = disegnaGlifo(glifo, tavolozza, scala).pixmap(QSize(18, 18), scala).toImage();
        QVERIFY(contiene(bottone, figura));
    }
};

QTEST_MAIN(TestBottoneBitmap)
#include "test_bottonebitmap.moc"

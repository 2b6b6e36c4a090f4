// The bitmap buttons' pictures: they stand out from the button on a light and on a dark palette.
#include <QApplication>
#include <QImage>
#include <QTest>

#include "app/bottonebitmap.h"
#include "tests/comune/contrasto.h"

namespace {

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

}  // namespace

class TestBottoneBitmap : public QObject {
    Q_OBJECT

private slots:
    // The pixels the picture changes on the bare button: most must stand out from what they
    // cover with the 3:1 contrast asked of graphics, antialiased edges being the rest.
    void figuraLeggibile_data()
    {
        QTest::addColumn<TBottoneBitmap::Glifo>("glifo");
        QTest::addColumn<QColor>("colore");
        const std::pair<const char*, TBottoneBitmap::Glifo> glifi[] = {{"porta", TBottoneBitmap::Glifo::Porta},
                                                                       {"spunta", TBottoneBitmap::Glifo::Spunta},
                                                                       {"domanda", TBottoneBitmap::Glifo::Domanda},
                                                                       {"frecce", TBottoneBitmap::Glifo::Frecce}};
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
};

QTEST_MAIN(TestBottoneBitmap)
#include "test_bottonebitmap.moc"

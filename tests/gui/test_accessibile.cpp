// The colours that must read against their background in any palette: shades of a picture's
// fixed colours and the focus mark, on light and dark backgrounds and on ones near the colour.
#include <QTest>

#include "accessibile/colori.h"

class TestAccessibile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sfumatoFinoALeggersi_data()
    {
        QTest::addColumn<QColor>("colore");
        QTest::addColumn<QColor>("sfondo");
        QTest::addColumn<double>("minimo");
        QTest::addColumn<bool>("restaUguale");
        const QColor blu(0x1f, 0x5f, 0xa8);
        const QColor arancio(0xd9, 0x6c, 0x00);
        QTest::newRow("blu su bianco, già leggibile") << blu << QColor(Qt::white) << 3.0 << true;
        QTest::newRow("blu su scuro") << blu << QColor(30, 30, 30) << 3.0 << false;
        QTest::newRow("arancio su grigio chiaro, da testo") << arancio << QColor(239, 239, 239) << 4.5 << false;
        QTest::newRow("arancio su scuro, da testo") << arancio << QColor(53, 53, 53) << 4.5 << false;
        QTest::newRow("uguale allo sfondo") << QColor(128, 128, 128) << QColor(128, 128, 128) << 3.0 << false;
    }
    void sfumatoFinoALeggersi()
    {
        QFETCH(QColor, colore);
        QFETCH(QColor, sfondo);
        QFETCH(double, minimo);
        QFETCH(bool, restaUguale);
        const QColor letto = leggibileSu(colore, sfondo, minimo);
        QCOMPARE_GE(contrasto(letto, sfondo), minimo);
        QCOMPARE(letto == colore, restaUguale);
        // Still of its hue where it was shaded at all, not plain white or black.
        if (!restaUguale && colore != sfondo) QVERIFY(letto.hsvSaturation() > 0);
    }

    // The focus mark reads at 3:1 at least on the control's background, from the palette's
    // highlight where it can, from its text colour where the highlight is too close.
    void segnoDelFuoco_data()
    {
        QTest::addColumn<QColor>("sfondo");
        QTest::addColumn<QColor>("evidenza");
        QTest::addColumn<bool>("usaEvidenza");
        QTest::newRow("evidenza scura su chiaro") << QColor(239, 239, 239) << QColor(0, 0, 128) << true;
        QTest::newRow("evidenza media su scuro") << QColor(53, 53, 53) << QColor(48, 140, 198) << false;
        QTest::newRow("evidenza uguale allo sfondo") << QColor(48, 140, 198) << QColor(48, 140, 198) << false;
    }
    void segnoDelFuoco()
    {
        QFETCH(QColor, sfondo);
        QFETCH(QColor, evidenza);
        QFETCH(bool, usaEvidenza);
        QPalette tavolozza(sfondo);
        tavolozza.setColor(QPalette::Highlight, evidenza);
        const QColor segno = coloreFuoco(tavolozza, sfondo);
        QCOMPARE_GE(contrasto(segno, sfondo), 3.0);
        QCOMPARE(segno == evidenza, usaEvidenza);
    }
};

QTEST_MAIN(TestAccessibile)
#include "test_accessibile.moc"

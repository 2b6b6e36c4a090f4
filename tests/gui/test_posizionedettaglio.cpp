// Where the breakdown first opens, on screens with and without room beside the main window. Every
// rectangle is a window's frame; the main window's is 540 × 560 and its results box 201 × 89.
#include <QTest>

#include "app/posizionedettaglio.h"

// Checks posizioneDettaglio against a table of screens: each row gives the main frame, the screen,
// the smallest allowed size and the expected frame, and posizione() runs once per row with a
// wanted size fixed at 1000 × 760. The rows go from room beside the whole window, to room beside
// its results only, to too little room for either.
class TestPosizioneDettaglio : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void posizione_data()
    {
        QTest::addColumn<QRect>("principale");
        QTest::addColumn<QRect>("schermo");
        QTest::addColumn<QSize>("minima");
        QTest::addColumn<QRect>("attesa");
        const QSize piccola(600, 400);
        QTest::newRow("a destra, dove c'è posto")
            << QRect(203, 17, 540, 560) << QRect(0, 0, 1920, 1040) << piccola << QRect(743, 17, 1000, 760);
        QTest::newRow("a sinistra, se a destra non c'è posto")
            << QRect(1300, 100, 540, 560) << QRect(0, 0, 1920, 1040) << piccola << QRect(300, 100, 1000, 760);
        // The results end at 203 + 8 + 201 = 412, leaving 1024 − 412 = 612, just over the minimum
        // of 600. The height is cut to the screen's 740, so the top moves from 17 to 0.
        QTest::newRow("accanto ai risultati, ristretta, su uno schermo basso")
            << QRect(203, 17, 540, 560) << QRect(0, 0, 1024, 740) << piccola << QRect(412, 0, 612, 740);
        // Right of the results only 1280 − 809 = 471 remain, under the minimum; left of them there
        // are 608.
        QTest::newRow("prima dei risultati, se a sinistra c'è più posto")
            << QRect(600, 50, 540, 560) << QRect(0, 0, 1280, 1024) << piccola << QRect(0, 50, 608, 760);
        // The same 612 now fall short of a minimum of 700, so the full 1000 is kept, from 1024 −
        // 1000 = 24.
        QTest::newRow("risultati coperti comunque: larga quanto può, al bordo destro")
            << QRect(203, 17, 540, 560) << QRect(0, 0, 1024, 740) << QSize(700, 400) << QRect(24, 0, 1000, 740);
        QTest::newRow("schermo più piccolo della finestra")
            << QRect(0, 0, 540, 560) << QRect(0, 0, 800, 600) << QSize(700, 400) << QRect(0, 0, 800, 600);
        QTest::newRow("su un secondo schermo")
            << QRect(2120, 30, 540, 560) << QRect(1920, 0, 1920, 1040) << piccola << QRect(2660, 30, 1000, 760);
    }

    void posizione()
    {
        QFETCH(QRect, principale);
        QFETCH(QRect, schermo);
        QFETCH(QSize, minima);
        QFETCH(QRect, attesa);
        const QRect risultati(principale.topLeft() + QPoint(8, 283), QSize(201, 89));
        const QRect posto = posizioneDettaglio(principale, risultati, QSize(1000, 760), minima, schermo);
        QCOMPARE(posto, attesa);
        QVERIFY(schermo.contains(posto));
    }
};

QTEST_APPLESS_MAIN(TestPosizioneDettaglio)
#include "test_posizionedettaglio.moc"

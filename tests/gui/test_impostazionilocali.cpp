// Locale settings read from Qt locales, and the defaults of the C locale.
#include <QTest>

#include "localeqt/impostazionilocali.h"
#include "tests/comune/impostazioniitaliane.h"

class TestImpostazioniLocali : public QObject {
    Q_OBJECT

private slots:
    void daLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("decimale");
        QTest::addColumn<QString>("separatoreData");
        QTest::addColumn<QString>("ordine");
        QTest::addColumn<QString>("separatoreOra");
        QTest::newRow("C: i valori predefiniti") << "C"
                                                 << "."
                                                 << "/"
                                                 << "m/d/yy"
                                                 << ":";
        QTest::newRow("italiano") << "it_IT"
                                  << ","
                                  << "/"
                                  << "dd/MM/yy"
                                  << ":";
        QTest::newRow("inglese americano") << "en_US"
                                           << "."
                                           << "/"
                                           << "M/d/yy"
                                           << ":";
        QTest::newRow("tedesco") << "de_DE"
                                 << ","
                                 << "."
                                 << "dd.MM.yy"
                                 << ":";
        QTest::newRow("slovacco, separatore seguito da spazio") << "sk_SK"
                                                                << ","
                                                                << "."
                                                                << "d. M. yyyy"
                                                                << ":";
        QTest::newRow("finlandese, punto nell'ora") << "fi_FI"
                                                    << ","
                                                    << "."
                                                    << "d.M.yyyy"
                                                    << ".";
    }

    void daLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, decimale);
        QFETCH(QString, separatoreData);
        QFETCH(QString, ordine);
        QFETCH(QString, separatoreOra);
        const morvela::Impostazioni i = impostazioniDaLocale(QLocale(locale));
        QCOMPARE(QString::fromStdString(i.separatoreDecimale), decimale);
        QCOMPARE(QString::fromStdString(i.separatoreData), separatoreData);
        QCOMPARE(QString::fromStdString(i.formatoDataBreve), ordine);
        QCOMPARE(QString::fromStdString(i.separatoreOra), separatoreOra);
    }

    // The tests, benchmarks and fuzz targets that need no window use these settings by hand.
    void italianeComeLeLeggeLaFinestra()
    {
        const morvela::Impostazioni qt = impostazioniDaLocale(QLocale(QLocale::Italian, QLocale::Italy));
        const morvela::Impostazioni aMano = impostazioniItaliane();
        QCOMPARE(qt.separatoreDecimale, aMano.separatoreDecimale);
        QCOMPARE(qt.separatoreData, aMano.separatoreData);
        QCOMPARE(qt.formatoDataBreve, aMano.formatoDataBreve);
        QCOMPARE(qt.separatoreOra, aMano.separatoreOra);
        QCOMPARE(qt.simboloAM, aMano.simboloAM);
        QCOMPARE(qt.simboloPM, aMano.simboloPM);
    }

    void marcatoriDelleOre()
    {
        const morvela::Impostazioni c = impostazioniDaLocale(QLocale::c());
        QCOMPARE(QString::fromStdString(c.simboloAM), QStringLiteral("AM"));
        QCOMPARE(QString::fromStdString(c.simboloPM), QStringLiteral("PM"));
        const QLocale finlandese("fi_FI");
        const morvela::Impostazioni fi = impostazioniDaLocale(finlandese);
        QCOMPARE(QString::fromStdString(fi.simboloAM), finlandese.amText());
        QCOMPARE(QString::fromStdString(fi.simboloPM), finlandese.pmText());
    }
};

QTEST_MAIN(TestImpostazioniLocali)
#include "test_impostazionilocali.moc"

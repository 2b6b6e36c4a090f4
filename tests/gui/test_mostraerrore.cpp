// The error display: when the full stop is added, and what the box looks like.
#include <QApplication>
#include <QTest>
#include <stdexcept>

#include "app/mostraerrore.h"
#include "calcolo/errore.h"
#include "tests/gui/chiudimodale.h"

class TestMostraErrore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("Morvela")); }

    void puntoFinale_data()
    {
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<QString>("testo");
        QTest::newRow("lettera") << "Inserire una data valida" << "Inserire una data valida.";
        QTest::newRow("cifra") << "maggiore di 0" << "maggiore di 0.";
        QTest::newRow("barra, appena sopra il punto") << "a/" << "a/.";
        QTest::newRow("lettera accentata") << QString::fromUtf8("è") << QString::fromUtf8("è.");
        QTest::newRow("già un punto") << "Fine." << "Fine.";
        QTest::newRow("parentesi chiusa") << "(x)" << "(x)";
        QTest::newRow("apostrofo") << "'abc'" << "'abc'";
        QTest::newRow("trattino, appena sotto il punto") << "a-" << "a-";
        QTest::newRow("spazio finale") << "a " << "a ";
        QTest::newRow("vuoto") << "" << "";
    }

    void puntoFinale()
    {
        QFETCH(QString, messaggio);
        QFETCH(QString, testo);
        QCOMPARE(testoErrore(messaggio), testo);
    }

    void scatolaModale()
    {
        QWidget finestra;
        finestra.show();
        TChiudiModale chiudi;
        mostraErrore(&finestra, QStringLiteral("'<b>x</b>' is not a valid date and time"));
        QCOMPARE(chiudi.visti.size(), 1);
        const TChiudiModale::Visto& visto = chiudi.visti.front();
        QCOMPARE(visto.titolo, QStringLiteral("Morvela"));
        QCOMPARE(visto.testo, QStringLiteral("'<b>x</b>' is not a valid date and time."));
        QCOMPARE(visto.icona, QMessageBox::Critical);
        QCOMPARE(visto.pulsanti, 1);
        QVERIFY(visto.modaleApplicazione);
    }

    void eccezioneFermataEMostrata()
    {
        TChiudiModale chiudi;
        bool dopo = false;
        eseguiMostrandoErrori(nullptr, [&] {
            throw morvela::Errore("Inserire una data valida");
            dopo = true;
        });
        QVERIFY(!dopo);
        QCOMPARE(chiudi.testi(), QStringList{"Inserire una data valida."});
    }
};

QTEST_MAIN(TestMostraErrore)
#include "test_mostraerrore.moc"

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

    // A command runs once, up to the step that throws: what follows that step is abandoned and
    // the message shown. The row without an exception shows the step after it does run otherwise.
    void eccezioneFermataEMostrata_data()
    {
        QTest::addColumn<QString>("eccezione");
        QTest::addColumn<QStringList>("passi");
        QTest::addColumn<QStringList>("testi");
        QTest::newRow("errore del calcolo") << "Errore" << QStringList{"prima"}
                                            << QStringList{"Inserire una data valida."};
        QTest::newRow("altra eccezione") << "runtime_error" << QStringList{"prima"} << QStringList{"guasto."};
        QTest::newRow("nessuna eccezione") << "" << QStringList{"prima", "dopo"} << QStringList{};
    }

    void eccezioneFermataEMostrata()
    {
        QFETCH(QString, eccezione);
        QFETCH(QStringList, passi);
        QFETCH(QStringList, testi);
        const auto passo = [&] {
            if (eccezione == "Errore")
                throw morvela::Errore("Inserire una data valida");
            if (eccezione == "runtime_error")
                throw std::runtime_error("guasto");
        };
        TChiudiModale chiudi;
        QStringList fatti;
        eseguiMostrandoErrori(nullptr, [&] {
            fatti << "prima";
            passo();
            fatti << "dopo";
        });
        QCOMPARE(fatti, passi);
        QCOMPARE(chiudi.testi(), testi);
    }
};

QTEST_MAIN(TestMostraErrore)
#include "test_mostraerrore.moc"

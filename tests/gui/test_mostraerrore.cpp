// The error display: when the full stop is added, and what the box looks like.
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <stdexcept>
#include <utility>

#include "app/mostraerrore.h"
#include "calcolo/errore.h"
#include "tests/gui/chiudimodale.h"

// Drives testoErrore, mostraErrore and eseguiMostrandoErrori with real modal boxes and checks what
// the user would see. Since mostraErrore returns only when its box is gone, each test that opens
// one first creates a TChiudiModale, whose callback inspects or operates the box while it is up
// and whose visti and testi are compared afterwards. Qt Test pairs each _data slot with the slot
// of the same name and runs that slot once per row. The tests share nothing but the application
// name set in initTestCase.
class TestMostraErrore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // scatolaModale expects this name as the title of the box.
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("Morvela")); }

    // The rows pin a rule on the code of the last character: a full stop is added when that code
    // is above the one of '.', 46, and the text is otherwise left as it is. Letters, digits and
    // accented letters lie above it; closing brackets, apostrophes and blanks lie below.
    void puntoFinale_data()
    {
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<QString>("testo");
        QTest::newRow("lettera") << "Inserire una data valida"
                                 << "Inserire una data valida.";
        QTest::newRow("cifra") << "maggiore di 0"
                               << "maggiore di 0.";
        // '/' is 47, the first code to get a stop.
        QTest::newRow("barra, appena sopra il punto") << "a/"
                                                      << "a/.";
        QTest::newRow("lettera accentata") << QString::fromUtf8("è") << QString::fromUtf8("è.");
        QTest::newRow("già un punto") << "Fine."
                                      << "Fine.";
        QTest::newRow("parentesi chiusa") << "(x)"
                                          << "(x)";
        QTest::newRow("apostrofo") << "'abc'"
                                   << "'abc'";
        // '-' is 45, the last code before the full stop to get none.
        QTest::newRow("trattino, appena sotto il punto") << "a-"
                                                         << "a-";
        QTest::newRow("spazio finale") << "a "
                                       << "a ";
        QTest::newRow("vuoto") << ""
                               << "";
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
        // The tags must come back as typed, and the final 'e' brings the full stop.
        mostraErrore(&finestra, QStringLiteral("'<b>x</b>' is not a valid date and time"));
        QCOMPARE(chiudi.visti.size(), 1);
        const TChiudiModale::Visto& visto = chiudi.visti.front();
        QCOMPARE(visto.titolo, QStringLiteral("Morvela"));
        QCOMPARE(visto.testo, QStringLiteral("'<b>x</b>' is not a valid date and time."));
        QCOMPARE(visto.icona, QMessageBox::Critical);
        QCOMPARE(visto.pulsanti, 1);
        QVERIFY(visto.modaleApplicazione);
    }

    // The box is dismissed from the keyboard at once: Enter and the space bar press its OK button,
    // which has the focus whatever the message is shown in; Escape closes it.
    void tastoChiude_data()
    {
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<Qt::Key>("tasto");
        // Two messages because the box has two layouts: the short one sits in a label, the 400
        // digits in a text view, which could otherwise take the focus and the keys.
        const std::pair<const char*, QString> messaggi[] = {{"etichetta", QStringLiteral("Inserire una data valida")},
                                                            {"vista", QString(400, u'1')}};
        for (const auto& [dove, messaggio] : messaggi) {
            QTest::addRow("Invio, %s", dove) << messaggio << Qt::Key_Return;
            QTest::addRow("spazio, %s", dove) << messaggio << Qt::Key_Space;
            QTest::addRow("Esc, %s", dove) << messaggio << Qt::Key_Escape;
        }
    }

    void tastoChiude()
    {
        QFETCH(QString, messaggio);
        QFETCH(Qt::Key, tasto);
        QWidget finestra;
        finestra.show();
        bool chiusa = false;
        TChiudiModale chiudi([&](QWidget* modale) {
            // A failed QVERIFY leaves only this callback, so chiusa stays false and the check
            // after the box fails too.
            QVERIFY(modale->focusWidget());
            QTest::keyClick(modale->focusWidget(), tasto);
            // Read straight after the key, while mostraErrore is still running: once it returns
            // the box is closed whatever the key did.
            chiusa = !modale->isVisible();
        });
        mostraErrore(&finestra, messaggio);
        QCOMPARE(chiudi.visti.size(), 1);
        QVERIFY(chiusa);
    }

    // However long the message, the box fits the screen's available area with its OK button on
    // it, and shows the message exactly: a long message goes in a view whose text breaks anywhere a
    // word is wider than the box, and scrolls when still too tall; a short one keeps the label.
    void scatolaEntroLoSchermo_data()
    {
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<bool>("inVista");
        QTest::addColumn<bool>("scorre");
        QTest::newRow("breve") << "Inserire una data valida" << false << false;
        QTest::newRow("400 cifre senza spazi") << QString(400, u'1') << true << false;
        QTest::newRow("100.000 cifre senza spazi") << QString(100000, u'1') << true << true;
        // 33,333 times three characters makes 99,999, and the closing blank means no full stop is
        // added.
        QTest::newRow("100.000 caratteri fra spazi") << QString("12 ").repeated(33333) << true << true;
        // Short lines that never need breaking: here the height alone forces the scrolling.
        QTest::newRow("1000 righe brevi") << QString("12\n").repeated(1000) << true << true;
    }

    void scatolaEntroLoSchermo()
    {
        QFETCH(QString, messaggio);
        QFETCH(bool, inVista);
        QFETCH(bool, scorre);
        QWidget finestra;
        finestra.show();
        QRect disponibile;
        QRect scatola;
        QRect ok;
        // After the box closes this pointer is only compared with null; the text and the scroll
        // bar state are copied out inside the callback.
        QTextEdit* vista = nullptr;
        QString mostrato;
        bool barraVerticale = false;
        TChiudiModale chiudi([&](QWidget* modale) {
            disponibile = modale->screen()->availableGeometry();
            scatola = modale->frameGeometry();
            const QPushButton* pulsante =
                modale->findChild<QDialogButtonBox*>(QStringLiteral("pulsanti"))->button(QDialogButtonBox::Ok);
            // Moved to screen coordinates so that it can be compared with the frame of the box.
            ok = QRect(pulsante->mapToGlobal(QPoint(0, 0)), pulsante->size());
            vista = modale->findChild<QTextEdit*>();
            // A view that exists but is hidden counts as no view.
            if (vista && !vista->isVisible()) vista = nullptr;
            if (vista) {
                mostrato = vista->toPlainText();
                barraVerticale = vista->verticalScrollBar()->isVisible();
                // Text no wider than the viewport means that nothing is cut off or needs sideways
                // scrolling.
                QCOMPARE_LE(vista->document()->idealWidth(), vista->viewport()->width());
            }
        });
        mostraErrore(&finestra, messaggio);
        const QString testo = testoErrore(messaggio);
        QCOMPARE(chiudi.testi(), QStringList{testo});
        // A rectangle equal to its own intersection with another lies wholly inside it.
        QCOMPARE(scatola.intersected(disponibile), scatola);
        QCOMPARE(ok.intersected(scatola), ok);
        QCOMPARE(vista != nullptr, inVista);
        if (inVista) QCOMPARE(mostrato, testo);
        // Without a view the flag keeps its initial false, which is what the short row expects.
        QCOMPARE(barraVerticale, scorre);
    }

    // A command runs once, up to the step that throws: what follows that step is abandoned and
    // the message shown. The row without an exception shows the step after it does run otherwise.
    void eccezioneFermataEMostrata_data()
    {
        QTest::addColumn<QString>("eccezione");
        QTest::addColumn<QStringList>("passi");
        QTest::addColumn<QStringList>("testi");
        QTest::newRow("errore del calcolo")
            << "Errore" << QStringList{"prima"} << QStringList{"Inserire una data valida."};
        QTest::newRow("altra eccezione") << "runtime_error" << QStringList{"prima"} << QStringList{"guasto."};
        QTest::newRow("nessuna eccezione") << "" << QStringList{"prima", "dopo"} << QStringList{};
    }

    void eccezioneFermataEMostrata()
    {
        QFETCH(QString, eccezione);
        QFETCH(QStringList, passi);
        QFETCH(QStringList, testi);
        // Throws the type named by the row; any other value returns normally and lets the next
        // step run.
        const auto passo = [&] {
            if (eccezione == "Errore") throw morvela::Errore("Inserire una data valida");
            if (eccezione == "runtime_error") throw std::runtime_error("guasto");
        };
        TChiudiModale chiudi;
        QStringList fatti;
        eseguiMostrandoErrori(nullptr, [&] {
            fatti << "prima";
            passo();
            fatti << "dopo";
        });
        // A single "prima" also shows that the command is not run again after the exception.
        QCOMPARE(fatti, passi);
        QCOMPARE(chiudi.testi(), testi);
    }
};

QTEST_MAIN(TestMostraErrore)
#include "test_mostraerrore.moc"

// The about box: its texts and icon, centred the first time and then shown where it was last
// closed, Esc ignored, OK, Enter and the close box closing it.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "about/iconaprogramma.h"
#include "about/informa.h"
#include "tests/gui/chiudimodale.h"
#include "versione/versione.h"

class TestInforma : public QObject {
    Q_OBJECT

    QLabel* etichetta(TInforma& informa, const char* nome) { return informa.findChild<QLabel*>(nome); }

private Q_SLOTS:
    void testiEIcona()
    {
        TInforma informa;
        QCOMPARE(informa.objectName(), QStringLiteral("Informa"));
        QCOMPARE(informa.windowTitle(), QStringLiteral("Informazioni su..."));
        QCOMPARE(etichetta(informa, "ProductName")->text(), QStringLiteral("Morvela"));
        QCOMPARE(etichetta(informa, "Version")->text(), QStringLiteral("Versione " MORVELA_VERSIONE));
        QVERIFY(etichetta(informa, "Comments")->text().endsWith("@example.org"));
        QVERIFY(etichetta(informa, "Label1")->text().contains("example.org"));
        const QPixmap icona = etichetta(informa, "ProgramIcon")->pixmap();
        QCOMPARE(icona.deviceIndependentSize(), QSizeF(32, 32));
        QCOMPARE(icona.devicePixelRatio(), informa.devicePixelRatio());
        QCOMPARE(informa.size(), QSize(298, 213));
        QCOMPARE(informa.minimumSize(), informa.maximumSize());
        QVERIFY(informa.findChild<QPushButton*>("OKButton")->isDefault());
    }

    // The icon has as many pixels as the screen gives its 32 points, never fewer blown up.
    void iconaAllaScala()
    {
        for (const qreal scala : {1.0, 1.5, 2.0}) {
            const QPixmap icona = iconaProgramma(scala);
            QCOMPARE(icona.size(), QSize(qRound(32 * scala), qRound(32 * scala)));
            QCOMPARE(icona.devicePixelRatio(), scala);
        }
        QCOMPARE(iconaFinestra().availableSizes().size(), 3);
    }

    // The whole frame is centred the first time, not the area inside it, with or without the main
    // window whose frame it takes for its own before it has one.
    void centrataPoiDoveChiusa_data()
    {
        QTest::addColumn<bool>("conFinestra");
        QTest::newRow("da sola") << false;
        QTest::newRow("della finestra principale") << true;
    }

    void centrataPoiDoveChiusa()
    {
        QFETCH(bool, conFinestra);
        QWidget finestra;
        if (conFinestra) finestra.show();
        TInforma informa(conFinestra ? &finestra : nullptr);
        const QRect schermo = informa.screen()->geometry();
        const QPoint spostata(40, 30);

        {
            QRect cornice;
            TChiudiModale prima([&](QWidget* dialogo) {
                cornice = dialogo->frameGeometry();
                dialogo->move(spostata);
            });
            QCOMPARE(informa.exec(), int(QDialog::Accepted));
            QCOMPARE(prima.visti.size(), 1);
            QCOMPARE_GT(cornice.height(), informa.height());
            const QPoint centro((schermo.width() - cornice.width()) / 2, (schermo.height() - cornice.height()) / 2);
            QCOMPARE(prima.visti.front().posizione, centro);
            QCOMPARE(cornice.topLeft(), centro);
            QVERIFY(prima.visti.front().modaleApplicazione);
        }

        TChiudiModale seconda;
        informa.exec();
        QCOMPARE(seconda.visti.size(), 1);
        QCOMPARE(seconda.visti.front().posizione, spostata);
    }

    // The title bar asked for has only a close box: no system menu, whose icon a window manager
    // would draw, and no minimise or maximise box.
    void barraDelTitolo()
    {
        TInforma informa;
        Qt::WindowFlags chieste;
        TChiudiModale chiudi([&](QWidget* dialogo) { chieste = dialogo->windowHandle()->flags(); });
        informa.exec();
        const Qt::WindowFlags pulsanti = Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                         Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint;
        QCOMPARE(chieste & pulsanti, Qt::WindowFlags(Qt::WindowCloseButtonHint));
        QVERIFY(chieste.testFlag(Qt::WindowTitleHint));
    }

    void tasti_data()
    {
        QTest::addColumn<int>("tasto");
        QTest::addColumn<bool>("chiude");
        QTest::newRow("Esc non fa nulla") << int(Qt::Key_Escape) << false;
        QTest::newRow("Invio vale OK") << int(Qt::Key_Return) << true;
    }

    void tasti()
    {
        QFETCH(int, tasto);
        QFETCH(bool, chiude);
        TInforma informa;
        bool ancoraAperta = false;
        TChiudiModale chiudi([&](QWidget* dialogo) {
            QTest::keyClick(dialogo->focusWidget() ? dialogo->focusWidget() : dialogo, static_cast<Qt::Key>(tasto));
            ancoraAperta = dialogo->isVisible();
        });
        QCOMPARE(informa.exec(), int(QDialog::Accepted));
        QCOMPARE(ancoraAperta, !chiude);
    }

    void casellaDiChiusura()
    {
        TInforma informa;
        TChiudiModale chiudi([](QWidget* dialogo) { dialogo->close(); });
        QCOMPARE(informa.exec(), int(QDialog::Rejected));
        QVERIFY(!informa.isVisible());
    }
};

QTEST_MAIN(TestInforma)
#include "test_informa.moc"

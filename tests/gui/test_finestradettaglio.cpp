// The "Dettaglio del calcolo" window reached from the main window as a user would: each way in,
// its contents on one worked case, the clipboard, the CSV and PDF files, failing writes, the
// keyboard, and a main window left exactly as it was. Italian settings are injected.
#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

#include "calcolo/dettaglio.h"
#include "dettaglio/dettaglio.h"
#include "tests/core/campidi.h"
#include "tests/gui/chiudimodale.h"
#include "tests/gui/finestradiprova.h"

namespace {

enum class Ingresso { CtrlD, DoppioClic, Menu };

// The worked case: 100 paid in on 1 January, 50 more on 2 July, 160 at the end of the year.
const QString periodo = QStringLiteral("7,99561840111619");
const QString semplice = QStringLiteral("7,99561883899233");
const QString composto = QStringLiteral("7,99561840111618");
// The same with 20 taken out on 1 October: 30 gained on an average capital of 120,0274.
const QStringList dopoIlPrelievo{
    QStringLiteral("24,9942929697719"), QStringLiteral("24,9942935402876"), QStringLiteral("24,9942929697719")};

const QString comeAprire = QString::fromUtf8(
    "Doppio clic o Ctrl+D: dettaglio del calcolo.\n"
    "Clic destro: dettaglio del calcolo, copia dei risultati.");

}  // namespace

class TestFinestraDettaglio : public TFinestraDiProva {
    Q_OBJECT

    void casoDiProva() const
    {
        edit("Einiziale")->setText("100");
        data("Edatai")->impostaTesto("01/01/2025");
        edit("Efinale")->setText("160");
        data("Edataf")->impostaTesto("01/01/2026");
        memo("Mmovimento")->setPlainText("50");
        memo("Mdata")->setPlainText("02/07/2025");
    }

    // The test case with forty one-euro deposits on consecutive days.
    void casoConQuarantaMovimenti() const
    {
        casoDiProva();
        QStringList importi, date;
        for (int i = 0; i < 40; ++i) {
            importi << QStringLiteral("1");
            date << QDate(2025, 2, 1).addDays(i).toString(QStringLiteral("dd/MM/yyyy"));
        }
        memo("Mmovimento")->setPlainText(importi.join(QLatin1Char('\n')));
        memo("Mdata")->setPlainText(date.join(QLatin1Char('\n')));
    }

    // Every text the user typed or was shown in the main window.
    QStringList testiPrincipali() const
    {
        QStringList testi = etichette();
        for (const char* nome : {"Einiziale", "Edatai", "Efinale", "Edataf", "Emovimento", "Emovimentodata"})
            testi << edit(nome)->text();
        return testi << righe("Mmovimento") << righe("Mdata");
    }

    QDialog* dettaglio() const { return finestra->findChild<QDialog*>("Dettaglio"); }
    template <typename T>
    T* nelDettaglio(const QString& nome) const
    {
        T* trovato = dettaglio()->findChild<T*>(nome);
        if (!trovato) qFatal("no control named %s in the breakdown", qPrintable(nome));
        return trovato;
    }

    // Right-clicks the widget and clicks the menu entry with this caption once the menu is up.
    void sceltaDalMenu(QWidget* bersaglio, const QString& voce) const
    {
        bool scelto = false;
        QTimer attesa;
        connect(&attesa, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || scelto) return;
            scelto = true;
            for (QAction* azione : menu->actions())
                if (azione->text() == voce) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(azione).center());
                    return;
                }
            menu->close();
        });
        attesa.start(5);
        const QPoint punto(2, 2);
        QContextMenuEvent evento(QContextMenuEvent::Mouse, punto, bersaglio->mapToGlobal(punto));
        QApplication::sendEvent(bersaglio, &evento);
        QVERIFY(scelto);
    }

    // Opens the breakdown of the worked case with Calcola first, so the labels hold its results.
    void apriCasoDiProva()
    {
        casoDiProva();
        finestra->bcalcolaClick();
        QTest::keyClick(edit("Einiziale"), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(dettaglio());
        QVERIFY(dettaglio()->isVisible());
    }

    QStringList righeTabella() const
    {
        const QAbstractItemModel* modello = nelDettaglio<QTableView>("TabellaTratti")->model();
        QStringList righe;
        for (int r = 0; r < modello->rowCount(); ++r) {
            QStringList celle;
            for (int c = 0; c < modello->columnCount(); ++c) celle << modello->index(r, c).data().toString();
            righe << celle.join(QLatin1Char('|'));
        }
        return righe;
    }

    // Clicks a save button and answers its dialog with this path; no message may follow.
    void salvaConIlDialogo(const QString& pulsante, const QString& percorso) const
    {
        TChiudiModale chiudi([percorso](QWidget* modale) {
            if (auto* dialogo = qobject_cast<QFileDialog*>(modale)) dialogo->selectFile(percorso);
        });
        QTest::mouseClick(nelDettaglio<QPushButton>(pulsante), Qt::LeftButton);
        QCOMPARE(chiudi.visti.size(), 1);
        QCOMPARE(chiudi.testi(), QStringList{});
    }

    QTableView* tabellaRisultati() const { return nelDettaglio<QTableView>("Risultati"); }

    // The results table's cell in this result's row and the column with this header; invalid where
    // there is none.
    QModelIndex cellaRisultato(const QString& risultato, const QString& colonna) const
    {
        const QAbstractItemModel* modello = tabellaRisultati()->model();
        int c = 0;
        while (c < modello->columnCount() && modello->headerData(c, Qt::Horizontal).toString() != colonna) ++c;
        for (int r = 0; r < modello->rowCount(); ++r)
            if (modello->index(r, 0).data().toString() == risultato) return modello->index(r, c);
        return {};
    }

    QString valoreNelDettaglio(const QString& risultato) const
    {
        return cellaRisultato(risultato, QStringLiteral("Valore (%)")).data().toString();
    }

    // One column of the results table, top to bottom.
    QStringList colonnaRisultati(int colonna) const
    {
        const QAbstractItemModel* modello = tabellaRisultati()->model();
        QStringList celle;
        for (int r = 0; r < modello->rowCount(); ++r) celle << modello->index(r, colonna).data().toString();
        return celle;
    }

    QString suggerimentoDi(const char* nome) const
    {
        QLabel* etichetta = w<QLabel>(nome);
        const QPoint punto(1, 1);
        QHelpEvent evento(QEvent::ToolTip, punto, etichetta->mapToGlobal(punto));
        QApplication::sendEvent(etichetta, &evento);
        return QToolTip::text();
    }

    static QByteArray contenutoDi(const QString& percorso)
    {
        QFile file(percorso);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void nienteFinoAllaPrimaApertura()
    {
        QVERIFY(!dettaglio());
        casoDiProva();
        finestra->bcalcolaClick();
        QVERIFY(!dettaglio());
    }

    void apertura_data()
    {
        QTest::addColumn<Ingresso>("ingresso");
        QTest::addColumn<QString>("controllo");
        QTest::newRow("Ctrl+D nel versamento iniziale") << Ingresso::CtrlD << "Einiziale";
        QTest::newRow("Ctrl+D in una data") << Ingresso::CtrlD << "Edataf";
        QTest::newRow("Ctrl+D nella lista degli importi") << Ingresso::CtrlD << "Mmovimento";
        QTest::newRow("Ctrl+D sul pulsante Calcola") << Ingresso::CtrlD << "BitBtn2";
        QTest::newRow("doppio clic sul periodo") << Ingresso::DoppioClic << "Label5";
        QTest::newRow("doppio clic sul composto") << Ingresso::DoppioClic << "Label8";
        QTest::newRow("menu del riquadro") << Ingresso::Menu << "GroupBox2";
        QTest::newRow("menu di un risultato") << Ingresso::Menu << "Label7";
        QTest::newRow("menu di una didascalia") << Ingresso::Menu << "Label9";
    }

    void apertura()
    {
        QFETCH(Ingresso, ingresso);
        QFETCH(QString, controllo);
        casoDiProva();
        finestra->bcalcolaClick();
        const QStringList prima = testiPrincipali();
        QWidget* bersaglio = w(controllo);
        switch (ingresso) {
            case Ingresso::CtrlD:
                bersaglio->setFocus(Qt::TabFocusReason);
                QTest::keyClick(bersaglio, Qt::Key_D, Qt::ControlModifier);
                break;
            case Ingresso::DoppioClic: QTest::mouseDClick(bersaglio, Qt::LeftButton); break;
            case Ingresso::Menu: sceltaDalMenu(bersaglio, QString::fromUtf8("Dettaglio del calcolo…")); break;
        }
        QVERIFY(dettaglio());
        QVERIFY(dettaglio()->isVisible());
        QCOMPARE(dettaglio()->windowTitle(), QStringLiteral("Dettaglio del calcolo"));
        QVERIFY(!dettaglio()->isModal());
        QCOMPARE(righeTabella().size(), 2);
        QCOMPARE(testiPrincipali(), prima);
    }

    void riapertura_data()
    {
        QTest::addColumn<bool>("dalDettaglio");
        QTest::newRow("Ctrl+D nella finestra principale, dettaglio chiuso") << false;
        QTest::newRow("Ctrl+D nel dettaglio aperto") << true;
    }

    // Ctrl+D after editing the fields runs Calcola on them: the labels and the breakdown both show
    // the new calculation, in the same window.
    void riapertura()
    {
        QFETCH(bool, dalDettaglio);
        apriCasoDiProva();
        QDialog* primo = dettaglio();
        if (dalDettaglio)
            QTRY_COMPARE(QApplication::activeWindow(), primo);
        else
            QTest::keyClick(primo, Qt::Key_Escape);
        memo("Mmovimento")->setPlainText("50\n-20");
        memo("Mdata")->setPlainText("02/07/2025\n01/10/2025");
        QWidget* dove = dalDettaglio ? nelDettaglio<QWidget>("TabellaTratti") : edit("Einiziale");
        QTest::keyClick(dove, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(dettaglio(), primo);
        QVERIFY(primo->isVisible());
        QCOMPARE(righeTabella().size(), 3);
        QCOMPARE(etichette(), dopoIlPrelievo);
        QCOMPARE(valoreNelDettaglio("Composto"), dopoIlPrelievo[2]);
    }

    // An open breakdown follows every Calcola (20 gained on 125,0685), leaving the focus where it
    // was, and copies what it shows.
    void segueOgniCalcola()
    {
        apriCasoDiProva();
        finestra->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), finestra.get());
        edit("Efinale")->setText("170");
        QTest::mouseClick(w("BitBtn2"), Qt::LeftButton);
        QCOMPARE(etichette()[0], QStringLiteral("15,9912368022324"));
        QVERIFY(dettaglio()->isVisible());
        QCOMPARE(QApplication::activeWindow(), finestra.get());
        QCOMPARE(nelDettaglio<QLabel>("Dati3")->text(), QStringLiteral("170"));
        QCOMPARE(nelDettaglio<QLabel>("Totali4")->text(), QStringLiteral("20"));
        QCOMPARE(valoreNelDettaglio("Periodo"), etichette()[0]);
        QApplication::clipboard()->clear();
        QTest::mouseClick(nelDettaglio<QPushButton>("BCopia"), Qt::LeftButton);
        QVERIFY(QApplication::clipboard()->text().contains("\nMontante finale\t170\n"));
        QVERIFY(QApplication::clipboard()->text().contains("\nPeriodo\t" + etichette()[0] + "\t"));
    }

    // A Calcola that fails leaves the labels and the open breakdown as they were.
    void calcolaFallitoADettaglioAperto()
    {
        apriCasoDiProva();
        edit("Efinale")->clear();
        TChiudiModale chiudi;
        QTest::mouseClick(w("BitBtn2"), Qt::LeftButton);
        QCOMPARE(chiudi.testi(), QStringList{"Inserire un importo nel campo Montante finale."});
        QCOMPARE(etichette(), (QStringList{periodo, semplice, composto}));
        QVERIFY(dettaglio()->isVisible());
        QCOMPARE(nelDettaglio<QLabel>("Dati3")->text(), QStringLiteral("160"));
    }

    void pulisci_data()
    {
        QTest::addColumn<bool>("aperto");
        QTest::newRow("dettaglio aperto") << true;
        QTest::newRow("dettaglio mai aperto") << false;
    }

    // Pulisci closes the breakdown and the tooltip forgets the warnings of what it cleared.
    void pulisci()
    {
        QFETCH(bool, aperto);
        casoDiProva();
        data("Edataf")->impostaTesto("01/10/2025");
        if (aperto)
            QTest::keyClick(edit("Einiziale"), Qt::Key_D, Qt::ControlModifier);
        else
            finestra->bcalcolaClick();
        QCOMPARE(dettaglio() != nullptr, aperto);
        QVERIFY(suggerimentoDi("Label5").contains(QStringLiteral("Avvertenze dell'ultimo calcolo")));
        QTest::mouseClick(w("BitBtn1"), Qt::LeftButton);
        QVERIFY(!dettaglio() || !dettaglio()->isVisible());
        QCOMPARE(suggerimentoDi("Label5"), comeAprire);
    }

    void finestraPropria_data()
    {
        QTest::addColumn<bool>("chiusa");
        QTest::newRow("chiusa con Esc") << true;
        QTest::newRow("aperta alla fine del programma") << false;
    }

    // The breakdown is a window of its own, which the window manager does not keep above the main
    // window, and it opens again where the user left it, in the next session too.
    void finestraPropria()
    {
        QFETCH(bool, chiusa);
        apriCasoDiProva();
        QCOMPARE(dettaglio()->windowType(), Qt::Window);
        const QRect posto(30, 40, 1050, 950);
        dettaglio()->setGeometry(posto);
        if (chiusa) QTest::keyClick(dettaglio(), Qt::Key_Escape);
        finestra.reset();
        finestra = std::make_unique<TFormcalcolo>(impostazioniItaliane());
        finestra->show();
        finestra->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(finestra.get()));
        apriCasoDiProva();
        QCOMPARE(dettaglio()->geometry(), posto);
    }

    void contenuto()
    {
        apriCasoDiProva();
        const QStringList dati{"100", "01/01/2025", "160", "01/01/2026", "365", "1"};
        for (int i = 0; i < dati.size(); ++i)
            QCOMPARE(nelDettaglio<QLabel>(QStringLiteral("Dati%1").arg(i + 1))->text(), dati[i]);
        const QStringList totali{"150", "125,0685", "45,65", "10"};
        for (int i = 0; i < totali.size(); ++i)
            QCOMPARE(nelDettaglio<QLabel>(QStringLiteral("Totali%1").arg(i + 1))->text(), totali[i]);

        // In the calculation's order, each quota and the running average as the core rounds them.
        QCOMPARE(righeTabella(),
                 (QStringList{"Versamento iniziale|100|01/01/2025|02/07/2025|182|100|18200|49,863|49,863",
                              "Movimento, riga 1|50|02/07/2025|01/01/2026|183|150|27450|75,2055|125,0685"}));
        const QAbstractItemModel* modello = nelDettaglio<QTableView>("TabellaTratti")->model();
        QCOMPARE(modello->headerData(6, Qt::Horizontal).toString(), QString::fromUtf8("Numeri\n(capitale × giorni)"));
        QCOMPARE(modello->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Importo"));
        QCOMPARE(modello->index(1, 7).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignRight | Qt::AlignVCenter);

        const QAbstractItemModel* risultati = tabellaRisultati()->model();
        QStringList intestazioni;
        for (int c = 0; c < risultati->columnCount(); ++c)
            intestazioni << risultati->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(intestazioni, (QStringList{"Risultato", "Valore (%)", "Che cosa misura", "Come si calcola"}));
        QCOMPARE(colonnaRisultati(0),
                 (QStringList{"Periodo", "Semplice", "Composto", "Rendimento cumulato", "Tasso di rendimento (TIR)"}));
        QCOMPARE(colonnaRisultati(1), (QStringList{periodo, semplice, composto, periodo, "8,026584374"}));
        QCOMPARE(colonnaRisultati(3).mid(0, 3),
                 (QStringList{
                     QString::fromUtf8("(160 − 150) ÷ 125,0685 × 100 = ") + periodo,
                     QString::fromUtf8("(160 − 150) × 36,5 ÷ 45,65 = ") + semplice,
                     QString::fromUtf8("((160 − 150 + 125,0685) ÷ 125,0685)^(365 ÷ 365) × 100 − 100 = ") + composto}));
        QVERIFY(colonnaRisultati(2)[0].startsWith(QStringLiteral("Il guadagno in percentuale del capitale medio")));
        QCOMPARE(nelDettaglio<QLabel>("Avvertenze")->text(), QStringLiteral("<p>Nessuna avvertenza.</p>"));
        QCOMPARE(etichette(), (QStringList{periodo, semplice, composto}));
    }

    // Every column is as wide as its widest cell, however far down: here the openings from
    // "Movimento, riga 1000" on and the capital that grows with them, past the rows a table view
    // measures by itself.
    void larghezzaColonne()
    {
        casoDiProva();
        QStringList importi, date;
        for (int i = 0; i < 1500; ++i) {
            importi << QStringLiteral("1");
            date << QDate(2025, 1, 2).addDays(i / 5).toString(QStringLiteral("dd/MM/yyyy"));
        }
        memo("Mmovimento")->setPlainText(importi.join(QLatin1Char('\n')));
        memo("Mdata")->setPlainText(date.join(QLatin1Char('\n')));
        edit("Efinale")->setText("2000");
        TChiudiModale chiudi;
        QTest::keyClick(edit("Einiziale"), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(chiudi.testi(), QStringList{});
        auto* tabella = nelDettaglio<QTableView>("TabellaTratti");
        const QAbstractItemModel* modello = tabella->model();
        const int ultima = modello->rowCount() - 1;
        QCOMPARE(modello->index(ultima, 0).data().toString(), QStringLiteral("Movimento, riga 1500"));
        // The last column takes whatever room is left.
        for (int c = 0; c + 1 < modello->columnCount(); ++c)
            QCOMPARE_GE(tabella->columnWidth(c), tabella->sizeHintForIndex(modello->index(ultima, c)).width());
    }

    // At the size it opens with where the screen has room, the breakdown shows every result whole
    // and gives the rest to the table; a taller window makes only the table taller. ctest runs it
    // on a large screen: the offscreen one has not the room.
    void spazioAllaTabella()
    {
        if (QGuiApplication::primaryScreen()->availableGeometry().height() < TDettaglio().height() + 200)
            QSKIP("the screen has no room for the breakdown's size and more");
        casoConQuarantaMovimenti();
        QTest::keyClick(edit("Einiziale"), Qt::Key_D, Qt::ControlModifier);
        auto* tabella = nelDettaglio<QTableView>("TabellaTratti");
        auto* risultati = tabellaRisultati();
        const auto righeVisibili = [tabella] {
            return tabella->viewport()->height() / tabella->verticalHeader()->defaultSectionSize();
        };

        dettaglio()->resize(TDettaglio().size());
        QTRY_COMPARE(risultati->verticalScrollBar()->maximum(), 0);
        // The results' height, fixed once their text is laid out, goes up to the window in steps.
        QTest::qWait(20);
        qInfo("%d rows of the table show at %dx%d", righeVisibili(), dettaglio()->width(), dettaglio()->height());
        QCOMPARE_GE(righeVisibili(), 10);
        // The last result shows whole inside the table.
        const int ultima = risultati->model()->rowCount() - 1;
        QCOMPARE(risultati->model()->index(ultima, 0).data().toString(), QStringLiteral("Tasso di rendimento (TIR)"));
        QCOMPARE_LE(risultati->rowViewportPosition(ultima) + risultati->rowHeight(ultima),
                    risultati->viewport()->height());

        const int altezzaRisultati = risultati->height();
        const int altezzaTabella = tabella->height();
        dettaglio()->resize(dettaglio()->width(), dettaglio()->height() + 200);
        QTRY_COMPARE(tabella->height(), altezzaTabella + 200);
        QCOMPARE(risultati->height(), altezzaRisultati);
    }

    // On any screen, at any scale, the breakdown fits the screen's free area with its buttons in
    // sight. Where all of it would not fit, its middle scrolls, and only then: the window takes
    // the screen's whole height first. The offscreen screen is 800×800; ctest runs this again on
    // a large screen.
    void entraNelloSchermo()
    {
        casoConQuarantaMovimenti();
        QTest::keyClick(edit("Einiziale"), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowExposed(dettaglio()));
        const QRect schermo = dettaglio()->screen()->availableGeometry();
        qInfo("the breakdown at %dx%d on a free area of %dx%d points",
              dettaglio()->width(),
              dettaglio()->height(),
              schermo.width(),
              schermo.height());
        QVERIFY2(schermo.contains(dettaglio()->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(dettaglio()->frameGeometry().x())
                                .arg(dettaglio()->frameGeometry().y())
                                .arg(dettaglio()->frameGeometry().width())
                                .arg(dettaglio()->frameGeometry().height())));
        for (const char* nome : {"BCopia", "BSalvaCsv", "BSalvaPdf", "BChiudi"}) {
            auto* pulsante = nelDettaglio<QPushButton>(nome);
            QVERIFY(pulsante->isVisible());
            QVERIFY2(dettaglio()->rect().contains(QRect(pulsante->mapTo(dettaglio(), QPoint()), pulsante->size())),
                     nome);
        }
        const QScrollBar* barra = nelDettaglio<QScrollArea>("ScorrimentoDettaglio")->verticalScrollBar();
        if (barra->maximum() > 0) QCOMPARE(dettaglio()->frameGeometry().height(), schermo.height());
        // Scrolled to its end, the middle shows its last part, the results, from top to bottom.
        nelDettaglio<QScrollArea>("ScorrimentoDettaglio")->verticalScrollBar()->setValue(barra->maximum());
        auto* risultati = nelDettaglio<QGroupBox>("GroupRisultati");
        auto* vista = nelDettaglio<QScrollArea>("ScorrimentoDettaglio")->viewport();
        QCOMPARE_GE(risultati->mapTo(vista, QPoint()).y(), 0);
        QCOMPARE_LE(risultati->mapTo(vista, QPoint(0, risultati->height())).y(), vista->height());
        QCOMPARE(tabellaRisultati()->verticalScrollBar()->maximum(), 0);
    }

    // Filled but not yet shown, the breakdown already has the least size it shows with: the main
    // window places it by that size before showing it.
    void minimoNotoPrimaDiMostrare()
    {
        TDettaglio dettaglio(finestra.get());
        const auto campi = morvela::campiDi("100", "01/01/2025", "160", "01/01/2026", {"50"}, {"02/07/2025"});
        dettaglio.imposta(morvela::calcolaDettaglio(campi, impostazioniItaliane()), impostazioniItaliane());
        const QSize primaDiMostrare = dettaglio.minimumSizeHint();
        dettaglio.mostra();
        QVERIFY(QTest::qWaitForWindowExposed(&dettaglio));
        QCOMPARE(dettaglio.minimumSizeHint(), primaDiMostrare);
    }

    void avvertenze()
    {
        casoDiProva();
        data("Edataf")->impostaTesto("01/10/2025");
        memo("Mmovimento")->setPlainText("50\n\n7");
        finestra->bcalcolaClick();
        QTest::mouseDClick(w("Label5"), Qt::LeftButton);
        QCOMPARE(nelDettaglio<QLabel>("Avvertenze")->text(),
                 QString::fromUtf8("<ul><li>1 riga degli importi dopo la prima riga vuota non è letta dal calcolo.</li>"
                                   "<li>Il periodo è più breve di un anno: i tassi annui semplice e composto sono "
                                   "proiezioni su un anno, non rendimenti ottenuti.</li></ul>"));
    }

    void copia()
    {
        apriCasoDiProva();
        QApplication::clipboard()->clear();
        QTest::mouseClick(nelDettaglio<QPushButton>("BCopia"), Qt::LeftButton);
        const QMimeData* dati = QApplication::clipboard()->mimeData();
        QVERIFY(dati->hasText());
        QVERIFY(dati->hasHtml());
        const QStringList righe = dati->text().split(QLatin1Char('\n'));
        QCOMPARE(righe.mid(0, 3), (QStringList{"Dati", "Versamento iniziale\t100", "Data iniziale\t01/01/2025"}));
        QVERIFY(righe.contains("Movimento, riga 1\t50\t02/07/2025\t01/01/2026\t183\t150\t27450\t75,2055\t125,0685"));
        QVERIFY(righe.contains("Capitale medio\t125,0685"));
        QVERIFY(std::any_of(righe.begin(), righe.end(), [](const QString& r) {
            return r.startsWith("Tasso di rendimento (TIR)\t8,026584374\t");
        }));

        const QString html = dati->html();
        QVERIFY(html.contains(QStringLiteral("<table")));
        QVERIFY2(html.contains(QStringLiteral("<tr><td>Movimento, riga 1</td><td>50</td><td>02/07/2025</td>")),
                 qPrintable(html));
        QVERIFY(html.contains(QStringLiteral("<td>Composto</td><td>") + composto + QStringLiteral("</td>")));
        QCOMPARE(testiPrincipali().mid(0, 3), (QStringList{periodo, semplice, composto}));
    }

    void copiaRisultati_data()
    {
        QTest::addColumn<QString>("controllo");
        QTest::newRow("dal riquadro") << "GroupBox2";
        QTest::newRow("da un risultato") << "Label8";
    }

    void copiaRisultati()
    {
        QFETCH(QString, controllo);
        casoDiProva();
        finestra->bcalcolaClick();
        QApplication::clipboard()->clear();
        sceltaDalMenu(w(controllo), QStringLiteral("Copia risultati"));
        QCOMPARE(
            QApplication::clipboard()->text(),
            QStringLiteral("Periodo:\t") + periodo + "\nSemplice:\t" + semplice + "\nComposto:\t" + composto + "\n");
        QVERIFY(!dettaglio());
    }

    void salvaCsv()
    {
        apriCasoDiProva();
        QTemporaryDir cartella;
        salvaConIlDialogo("BSalvaCsv", cartella.filePath("dettaglio.csv"));
        const QByteArray contenuto = contenutoDi(cartella.filePath("dettaglio.csv"));
        QVERIFY(
            contenuto.startsWith("\xEF\xBB\xBF"
                                 "Dati\nVersamento iniziale;100\nData iniziale;01/01/2025\n"));
        const QStringList righe = QString::fromUtf8(contenuto).split(QLatin1Char('\n'));
        QVERIFY(righe.contains("Movimento, riga 1;50;02/07/2025;01/01/2026;183;150;27450;75,2055;125,0685"));
        QVERIFY(righe.contains("Base semplice (numeri " + QString::fromUtf8("÷") + " 1000);45,65"));
        QVERIFY(std::any_of(
            righe.begin(), righe.end(), [](const QString& r) { return r.startsWith("Semplice;" + semplice + ";"); }));
    }

    void salvaPdf()
    {
        apriCasoDiProva();
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath("dettaglio.pdf");
        salvaConIlDialogo("BSalvaPdf", percorso);
        const QByteArray pdf = contenutoDi(percorso);
        QVERIFY(pdf.startsWith("%PDF-"));
        QCOMPARE_GT(pdf.size(), 5000);
        // One page object besides the page tree.
        QCOMPARE(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))), 1);

        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (pdftoppm.isEmpty()) QSKIP("pdftoppm is not installed: the page is not rendered");
        QProcess rendi;
        rendi.start(pdftoppm, {"-r", "50", "-png", "-singlefile", percorso, cartella.filePath("pagina")});
        QVERIFY(rendi.waitForFinished(60000));
        QCOMPARE(rendi.exitCode(), 0);
        const QImage pagina(cartella.filePath("pagina.png"));
        // A4 at 50 dots per inch.
        QCOMPARE(pagina.size(), QSize(414, 585));
        int scuri = 0;
        for (int y = 0; y < pagina.height(); ++y)
            for (int x = 0; x < pagina.width(); ++x) scuri += qGray(pagina.pixel(x, y)) < 128;
        QCOMPARE_GT(scuri, 2000);
        // The margins stay white: the page is drawn inside them.
        for (int x = 0; x < pagina.width(); ++x) QCOMPARE(qGray(pagina.pixel(x, 5)), 255);
    }

    void salvataggioFallito_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("nome");
        QTest::newRow("CSV in una cartella che non c'è") << false << "manca/dettaglio.csv";
        QTest::newRow("PDF in una cartella che non c'è") << true << "manca/dettaglio.pdf";
        QTest::newRow("CSV sopra una cartella") << false << "cartella";
        QTest::newRow("PDF sopra una cartella") << true << "cartella";
    }

    void salvataggioFallito()
    {
        QFETCH(bool, pdf);
        QFETCH(QString, nome);
        apriCasoDiProva();
        QTemporaryDir cartella;
        QVERIFY(QDir(cartella.path()).mkdir("cartella"));
        const QString percorso = cartella.filePath(nome);
        auto* finestraDettaglio = qobject_cast<TDettaglio*>(dettaglio());
        QVERIFY(finestraDettaglio);
        TChiudiModale chiudi;
        QVERIFY(!(pdf ? finestraDettaglio->salvaPdf(percorso) : finestraDettaglio->salvaCsv(percorso)));
        QCOMPARE(chiudi.testi().size(), 1);
        QVERIFY2(chiudi.testi().front().startsWith(
                     QString::fromUtf8("Il file \"%1\" non è stato salvato: ").arg(QDir::toNativeSeparators(percorso))),
                 qPrintable(chiudi.testi().front()));
        QCOMPARE(chiudi.visti.front().icona, QMessageBox::Critical);
        // Nothing is lost: the window and its breakdown stay, and nothing else was written.
        QVERIFY(finestraDettaglio->isVisible());
        QCOMPARE(righeTabella().size(), 2);
        QCOMPARE(QDir(cartella.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"cartella"});
        QCOMPARE(QDir(cartella.filePath("cartella")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
    }

    void escChiude_data()
    {
        QTest::addColumn<QString>("controllo");
        QTest::newRow("dalla tabella") << "TabellaTratti";
        QTest::newRow("dai risultati") << "Risultati";
        QTest::newRow("da un pulsante") << "BSalvaPdf";
    }

    void escChiude()
    {
        QFETCH(QString, controllo);
        apriCasoDiProva();
        const QStringList prima = testiPrincipali();
        QWidget* fuoco = nelDettaglio<QWidget>(controllo);
        fuoco->setFocus(Qt::TabFocusReason);
        QTest::keyClick(fuoco, Qt::Key_Escape);
        QVERIFY(!dettaglio()->isVisible());
        QCOMPARE(testiPrincipali(), prima);
    }

    void ordineDiTabulazione()
    {
        apriCasoDiProva();
        QTRY_COMPARE(QApplication::activeWindow(), dettaglio());
        const QStringList ordine{
            "TabellaTratti", "Risultati", "BCopia", "BSalvaCsv", "BSalvaPdf", "BAnnoPerAnno", "BChiudi"};
        QCOMPARE(QApplication::focusWidget()->objectName(), ordine.front());
        QStringList visti;
        for (int i = 0; i < ordine.size(); ++i) {
            visti << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visti, ordine);
        QCOMPARE(QApplication::focusWidget()->objectName(), ordine.front());
    }

    // What a screen reader reads: each figure as its value, described by its caption; the
    // warnings as their own text.
    void nomiAccessibili_data()
    {
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("descrizione");
        QTest::newRow("tabella") << "TabellaTratti"
                                 << "Tratti del calcolo" << QString();
        QTest::newRow("risultati") << "Risultati"
                                   << "Risultati del calcolo" << QString();
        QTest::newRow("grafico") << "Grafico"
                                 << "Grafico del capitale versato nel tempo" << QString();
        QTest::newRow("primo dato") << "Dati1"
                                    << "100"
                                    << "Versamento iniziale";
        QTest::newRow("ultimo dato") << "Dati6"
                                     << "1"
                                     << "Movimenti letti";
        QTest::newRow("un totale") << "Totali2"
                                   << "125,0685"
                                   << "Capitale medio";
        QTest::newRow("avvertenze") << "Avvertenze"
                                    << "Nessuna avvertenza."
                                    << "Avvertenze";
    }

    void nomiAccessibili()
    {
        QFETCH(QString, controllo);
        QFETCH(QString, nome);
        QFETCH(QString, descrizione);
        apriCasoDiProva();
        QAccessibleInterface* accessibile = QAccessible::queryAccessibleInterface(nelDettaglio<QWidget>(controllo));
        QVERIFY(accessibile);
        QCOMPARE(accessibile->text(QAccessible::Name), nome);
        QCOMPARE(accessibile->text(QAccessible::Description), descrizione);
    }

    // The results are a table to a screen reader: a row per result, each value read as the main
    // window's label shows it, described by its column.
    void risultatiAccessibili()
    {
        apriCasoDiProva();
        QAccessibleInterface* accessibile = QAccessible::queryAccessibleInterface(tabellaRisultati());
        QCOMPARE(accessibile->role(), QAccessible::Table);
        QAccessibleTableInterface* tabella = accessibile->tableInterface();
        QVERIFY(tabella);
        QCOMPARE(tabella->rowCount(), 5);
        QCOMPARE(tabella->columnCount(), 4);
        const QStringList nomi{"Periodo", "Semplice", "Composto"};
        for (int r = 0; r < nomi.size(); ++r) {
            QCOMPARE(tabella->cellAt(r, 0)->text(QAccessible::Name), nomi[r]);
            QAccessibleInterface* valore = tabella->cellAt(r, 1);
            QCOMPARE(valore->text(QAccessible::Name), etichette()[r]);
            QCOMPARE(valore->text(QAccessible::Description), QStringLiteral("Valore (%)"));
            const QList<QAccessibleInterface*> intestazioni = valore->tableCellInterface()->columnHeaderCells();
            // Qt makes header cells afresh for whoever asks; the accessibility bridge gives them to
            // the cache by asking their id, and so does this reader.
            for (QAccessibleInterface* intestazione : intestazioni) QAccessible::uniqueId(intestazione);
            QCOMPARE(intestazioni.size(), 1);
            QCOMPARE(intestazioni.front()->text(QAccessible::Name), QStringLiteral("Valore (%)"));
        }
        for (int c = 0; c < tabella->columnCount(); ++c)
            QCOMPARE(tabella->cellAt(4, c)->text(QAccessible::Description),
                     tabellaRisultati()->model()->headerData(c, Qt::Horizontal).toString());
    }

    // The results are one stop of the Tab order: the arrows move inside them, showing where they
    // are, Tab goes on and Shift+Tab back; Ctrl+C copies the rows picked.
    void tastieraNeiRisultati()
    {
        apriCasoDiProva();
        QTRY_COMPARE(QApplication::activeWindow(), dettaglio());
        QTableView* tabella = tabellaRisultati();
        const QAbstractItemModel* modello = tabella->model();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), tabella);
        QCOMPARE(tabella->currentIndex(), modello->index(0, 0));
        QVERIFY(tabella->selectionModel()->isRowSelected(0));
        QTest::keyClick(tabella, Qt::Key_Right);
        QTest::keyClick(tabella, Qt::Key_Down);
        QTest::keyClick(tabella, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(tabella->currentIndex(), modello->index(2, 1));
        QCOMPARE(QApplication::focusWidget(), tabella);

        QApplication::clipboard()->clear();
        QTest::keyClick(tabella, Qt::Key_C, Qt::ControlModifier);
        const QStringList righe = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(righe.size(), 3);
        QVERIFY2(righe[0].startsWith("Semplice\t" + semplice + "\tIl tasso annuo d'interesse semplice"),
                 qPrintable(righe[0]));
        QVERIFY(righe[1].startsWith("Composto\t" + composto + "\t"));
        QVERIFY(righe[1].endsWith(
            QString::fromUtf8("\t((160 − 150 + 125,0685) ÷ 125,0685)^(365 ÷ 365) × 100 − 100 = ") + composto));
        QCOMPARE(righe[2], QString());

        QTest::keyClick(tabella, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("BCopia"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), tabella);
        QTest::keyClick(tabella, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("TabellaTratti"));
    }

    // Names and values stand out, a note goes on its own line under what the result measures, and
    // the formulas are in a fixed-pitch font.
    void aspettoDeiRisultati()
    {
        casoDiProva();
        data("Edataf")->impostaTesto("01/10/2025");
        QTest::keyClick(edit("Einiziale"), Qt::Key_D, Qt::ControlModifier);
        const QFont carattere = tabellaRisultati()->font();
        const auto font = [&carattere](const QModelIndex& cella) {
            return cella.data(Qt::FontRole).value<QFont>().resolve(carattere);
        };
        QVERIFY(font(cellaRisultato("Composto", "Risultato")).bold());
        QVERIFY(font(cellaRisultato("Composto", "Valore (%)")).bold());
        QVERIFY(!font(cellaRisultato("Composto", "Che cosa misura")).bold());
        // Fixed pitch: a narrow letter as wide as a broad one.
        const auto passoFisso = [](const QFont& f) {
            return QFontMetrics(f).horizontalAdvance('i') == QFontMetrics(f).horizontalAdvance('M');
        };
        // Where the system has no fixed-pitch font at all (Wine's offscreen platform), its own
        // family is all that can be asked for.
        const QFont sistema = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        const QFont formula = font(cellaRisultato("Composto", "Come si calcola"));
        if (passoFisso(sistema))
            QVERIFY(passoFisso(formula));
        else
            QCOMPARE(formula.family(), sistema.family());
        QVERIFY(!passoFisso(font(cellaRisultato("Composto", "Che cosa misura"))));
        QCOMPARE(cellaRisultato("Composto", "Valore (%)").data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
                     Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
        QCOMPARE(font(cellaRisultato("Composto", "Che cosa misura")).pointSizeF(), carattere.pointSizeF());

        QCOMPARE(cellaRisultato("Composto", "Che cosa misura").data().toString(),
                 QString::fromUtf8("Il tasso annuo composto al quale il capitale medio cresce fino al capitale medio "
                                   "più il guadagno.\nProiezione su un anno: il periodo è più breve di un anno."));
        QVERIFY(!cellaRisultato("Rendimento cumulato", "Che cosa misura").data().toString().contains('\n'));
    }

    // At any width, each result's row is as tall as its wrapped texts and the table as tall as
    // its rows: nothing is cut, and nothing scrolls inside the table.
    void risultatiInteri()
    {
        apriCasoDiProva();
        QTableView* tabella = tabellaRisultati();
        const auto interi = [tabella] {
            int larghezza = 0;
            for (int c = 0; c < tabella->model()->columnCount(); ++c) larghezza += tabella->columnWidth(c);
            bool righe = true;
            for (int r = 0; r < tabella->model()->rowCount(); ++r)
                righe = righe && tabella->rowHeight(r) == static_cast<QAbstractItemView*>(tabella)->sizeHintForRow(r);
            return righe && larghezza == tabella->viewport()->width() && tabella->verticalScrollBar()->maximum() == 0 &&
                   tabella->horizontalScrollBar()->maximum() == 0;
        };
        QTRY_VERIFY(interi());
        // Wider, the texts take fewer lines.
        const int alta = tabella->height();
        dettaglio()->resize(dettaglio()->width() + 600, dettaglio()->height());
        QTRY_VERIFY(interi());
        QCOMPARE_LT(tabella->height(), alta);
    }

    // Every warning is read, not just the box's title.
    void avvertenzeAccessibili()
    {
        casoDiProva();
        data("Edataf")->impostaTesto("01/10/2025");
        memo("Mmovimento")->setPlainText("50\n\n7");
        QTest::keyClick(edit("Einiziale"), Qt::Key_D, Qt::ControlModifier);
        QAccessibleInterface* accessibile = QAccessible::queryAccessibleInterface(nelDettaglio<QWidget>("Avvertenze"));
        QCOMPARE(accessibile->text(QAccessible::Name),
                 QString::fromUtf8("1 riga degli importi dopo la prima riga vuota non è letta dal calcolo.\n"
                                   "Il periodo è più breve di un anno: i tassi annui semplice e composto sono "
                                   "proiezioni su un anno, non rendimenti ottenuti."));
    }

    void campiNonCalcolabili_data()
    {
        QTest::addColumn<Ingresso>("ingresso");
        QTest::newRow("Ctrl+D") << Ingresso::CtrlD;
        QTest::newRow("doppio clic") << Ingresso::DoppioClic;
    }

    void campiNonCalcolabili()
    {
        QFETCH(Ingresso, ingresso);
        casoDiProva();
        finestra->bcalcolaClick();
        edit("Einiziale")->clear();
        const QStringList prima = testiPrincipali();
        TChiudiModale chiudi;
        if (ingresso == Ingresso::CtrlD)
            QTest::keyClick(edit("Efinale"), Qt::Key_D, Qt::ControlModifier);
        else
            QTest::mouseDClick(w("Label7"), Qt::LeftButton);
        QCOMPARE(chiudi.testi(), QStringList{"Inserire un importo nel campo Versamento iniziale."});
        QCOMPARE(chiudi.visti.front().icona, QMessageBox::Critical);
        QVERIFY(!dettaglio());
        QCOMPARE(testiPrincipali(), prima);
    }

    // The tooltip keeps the warnings of the last Calcola that went through, whatever the fields
    // hold since.
    void suggerimento()
    {
        casoDiProva();
        finestra->bcalcolaClick();
        QCOMPARE(suggerimentoDi("Label5"), comeAprire);

        data("Edataf")->impostaTesto("01/10/2025");
        finestra->bcalcolaClick();
        const QString breve = comeAprire + QString::fromUtf8(
                                               "\n\nAvvertenze dell'ultimo calcolo:\n• Il periodo è più breve di un "
                                               "anno: i tassi annui semplice e composto sono proiezioni su un anno, "
                                               "non rendimenti ottenuti.");
        QCOMPARE(suggerimentoDi("Label8"), breve);
        edit("Einiziale")->setText("abc");
        data("Edataf")->impostaTesto("01/01/2026");
        QCOMPARE(suggerimentoDi("Label6"), breve);
        QVERIFY(!dettaglio());
    }
};

QTEST_MAIN(TestFinestraDettaglio)
#include "test_finestradettaglio.moc"

// The "Anno per anno" window reached from the main window as a user would: its rows, the figures
// as the core gives them for the values typed, a year joining the next, a refused value, the
// keyboard, a pasted column, and the values kept in the document. Italian settings are injected.
#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "annoperanno/annoperanno.h"
#include "app/documenti.h"
#include "calcolo/annoperanno.h"
#include "calcolo/testiannoperanno.h"
#include "calcolo/testidettaglio.h"
#include "dettaglio/dettaglio.h"
#include "tests/core/campidi.h"
#include "tests/gui/finestradiprova.h"

namespace {

constexpr int colonnaValore = 1;
constexpr int colonnaDal = 2;
constexpr int colonne = 11;

// The core's texts for one stretch, in the table's order from "Dal" on.
QStringList testiDelNucleo(const morvela::Intervallo& i)
{
    const morvela::Impostazioni it = impostazioniItaliane();
    QStringList testi;
    for (const std::string& t : {morvela::dataATesto(i.dal, it),
                                 morvela::dataATesto(i.al, it),
                                 morvela::importoATesto(i.valoreIniziale, it),
                                 morvela::testoSomma(i.versamentiScalati, it),
                                 morvela::testoSomma(i.prelieviScalati, it),
                                 morvela::testoSomma(i.guadagnoScalato, it),
                                 morvela::testoCifraOMotivo(i.rendimento, it),
                                 morvela::testoCifraOMotivo(i.composto, it),
                                 morvela::testoTassoRendimento(i.tassoRendimento, it)})
        testi << QString::fromStdString(t);
    return testi;
}

}  // namespace

class TestAnnoPerAnno : public TFinestraDiProva {
    Q_OBJECT

    QTemporaryDir cartella;

    TDocumenti* documenti() const { return finestra->findChild<TDocumenti*>(); }
    TAnnoPerAnno* anni() const { return finestra->findChild<TAnnoPerAnno*>(); }
    template <typename T>
    T* negliAnni(const QString& nome) const
    {
        T* trovato = anni()->findChild<T*>(nome);
        if (!trovato) qFatal("no control named %s in the statement", qPrintable(nome));
        return trovato;
    }
    QTableView* tabella() const { return negliAnni<QTableView>("TabellaAnni"); }
    QAbstractItemModel* modello() const { return tabella()->model(); }
    QString cella(int riga, int colonna) const { return modello()->index(riga, colonna).data().toString(); }
    QStringList calcolate(int riga) const
    {
        QStringList testi;
        for (int c = colonnaDal; c < colonne; ++c) testi << cella(riga, c);
        return testi;
    }
    QString errore() const { return negliAnni<QLabel>("Errore")->text(); }

    // 1000 paid in on 1 March 2022, 200 more on 1 July 2023 and 100 taken out on 1 February
    // 2024, 1500 on 15 June 2025: four calendar years.
    void quattroAnni() const
    {
        edit("Einiziale")->setText("1000");
        data("Edatai")->impostaTesto("01/03/2022");
        edit("Efinale")->setText("1500");
        data("Edataf")->impostaTesto("15/06/2025");
        memo("Mmovimento")->setPlainText("200\n-100");
        memo("Mdata")->setPlainText("01/07/2023\n01/02/2024");
    }
    morvela::Campi campiQuattroAnni() const
    {
        return morvela::campiDi(
            "1000", "01/03/2022", "1500", "15/06/2025", {"200", "-100"}, {"01/07/2023", "01/02/2024"});
    }

    void apri() const
    {
        QTest::keyClick(finestra.get(), Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(anni() && anni()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), anni());
    }

    // Types the text where the focus is, one key at a time as a user would, the editor opening
    // on the first.
    static void digita(const QString& testo)
    {
        for (QChar carattere : testo) QTest::keyClicks(QApplication::focusWidget(), QString(carattere));
    }
    static void premi(Qt::Key tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), tasto, modificatori);
        // The editor commits on Enter once its own handling is over.
        QCoreApplication::processEvents();
    }
    void scriviValore(int riga, const QString& testo) const
    {
        tabella()->setFocus();
        tabella()->setCurrentIndex(modello()->index(riga, colonnaValore));
        digita(testo);
        premi(Qt::Key_Return);
    }

private Q_SLOTS:
    void ctrlYApreUnaRigaPerAnno()
    {
        quattroAnni();
        // From a field, which on Windows would take Ctrl+Y as Redo.
        edit("Efinale")->setFocus();
        QTest::keyClick(edit("Efinale"), Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(anni() && anni()->isVisible());
        QCOMPARE(edit("Efinale")->text(), QStringLiteral("1500"));
        apri();
        QCOMPARE(anni()->windowTitle(), QStringLiteral("Anno per anno"));
        QVERIFY(!anni()->isModal());
        QVERIFY(!tabella()->accessibleName().isEmpty());
        QCOMPARE(modello()->rowCount(), 5);  // four years and the whole period
        for (int r = 0; r < 4; ++r) QCOMPARE(cella(r, 0), QString::number(2022 + r));
        // The year to date ends on the final date with the final value, which is not typed here.
        QCOMPARE(cella(3, colonnaValore), QStringLiteral("1500"));
        QCOMPARE(cella(3, colonnaDal + 1), QStringLiteral("15/06/2025"));
        QVERIFY(modello()->index(0, colonnaValore).flags() & Qt::ItemIsEditable);
        QVERIFY(!(modello()->index(3, colonnaValore).flags() & Qt::ItemIsEditable));
        QVERIFY(!(modello()->index(0, colonnaDal).flags() & Qt::ItemIsEditable));
        // Each cell is described by its column.
        for (int r = 0; r < modello()->rowCount(); ++r)
            for (int c = 0; c < colonne; ++c)
                QCOMPARE(modello()->index(r, c).data(Qt::AccessibleDescriptionRole),
                         modello()->headerData(c, Qt::Horizontal));
        QCOMPARE(QApplication::focusWidget(), tabella());
        QCOMPARE(tabella()->currentIndex(), modello()->index(0, colonnaValore));
    }

    void leAltreVieDIngresso()
    {
        // In the menu bar's Calcolo menu right after the breakdown, and in the breakdown.
        QMenu* calcolo = nullptr;
        for (QAction* voce : w<QMenuBar>("barraMenu")->actions())
            if (voce->text() == QStringLiteral("&Calcolo")) calcolo = voce->menu();
        QVERIFY(calcolo);
        QStringList voci;
        for (QAction* voce : calcolo->actions()) voci << voce->text();
        const qsizetype dettaglio = voci.indexOf(QStringLiteral("Dettaglio del calcolo…"));
        QCOMPARE(voci.value(dettaglio + 1), QStringLiteral("Anno per anno…"));
        QCOMPARE(calcolo->actions().at(dettaglio + 1)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));

        quattroAnni();
        QTest::keyClick(finestra.get(), Qt::Key_D, Qt::ControlModifier);
        auto* dettaglioAperto = finestra->findChild<TDettaglio*>();
        QVERIFY(dettaglioAperto && dettaglioAperto->isVisible());
        QVERIFY(!anni());
        dettaglioAperto->findChild<QPushButton*>("BAnnoPerAnno")->click();
        QVERIFY(anni() && anni()->isVisible());
        QCOMPARE(modello()->rowCount(), 5);
    }

    // Every stretch's texts are the core's for the same valuations; a year without a value joins
    // the next, and the whole period's row links the returns.
    void leCifreSonoQuelleDelNucleo()
    {
        quattroAnni();
        apri();
        scriviValore(0, QStringLiteral("1050,5"));
        scriviValore(2, QStringLiteral("1250"));
        QCOMPARE(errore(), QString());

        const morvela::AnnoPerAnno atteso = morvela::annoPerAnno(
            campiQuattroAnni(), {{"31/12/2022", "1050,5", 1}, {"31/12/2024", "1250", 3}}, impostazioniItaliane(), 2026);
        QCOMPARE(atteso.intervalli.size(), 3u);
        QCOMPARE(calcolate(0), testiDelNucleo(atteso.intervalli[0]));
        QCOMPARE(calcolate(2), testiDelNucleo(atteso.intervalli[1]));
        QCOMPARE(calcolate(3), testiDelNucleo(atteso.intervalli[2]));
        // 2023 has no value: its stretch runs from 31/12/2022 to 31/12/2024, shown in 2024's row.
        QCOMPARE(cella(1, colonnaDal), QStringLiteral("unito all'anno seguente"));
        QCOMPARE(tabella()->columnSpan(1, colonnaDal), colonne - colonnaDal);
        QCOMPARE(cella(2, colonnaDal), QStringLiteral("31/12/2022"));

        const morvela::Impostazioni it = impostazioniItaliane();
        const morvela::AnnoPerAnno intero = morvela::annoPerAnno(campiQuattroAnni(), {}, it, 2026);
        // The whole period's dates and sums, as one stretch.
        QCOMPARE(calcolate(4).first(6), testiDelNucleo(intero.intervalli[0]).first(6));
        QCOMPARE(cella(4, 8), QString::fromStdString(morvela::testoCifraOMotivo(atteso.ponderatoTempo, it)));
        QCOMPARE(cella(4, 9), QString::fromStdString(morvela::testoCifraOMotivo(atteso.ponderatoTempoAnnuo, it)));
        QCOMPARE(cella(4, 10),
                 QString::fromStdString(morvela::testoTassoRendimento(intero.intervalli[0].tassoRendimento, it)));
        QCOMPARE(modello()->index(4, 8).data(Qt::ToolTipRole), QStringLiteral("Rendimento ponderato per il tempo (%)"));

        // The copy holds the same texts, a row to a line.
        negliAnni<QPushButton>("BCopia")->click();
        const QStringList righe = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(righe.size(), 6);
        QCOMPARE(righe[3], (QStringList{"2024", "1250"} + testiDelNucleo(atteso.intervalli[1])).join('\t'));
    }

    // A figure the core cannot give shows its reason.
    void unaCifraMancanteDiceIlMotivo()
    {
        quattroAnni();
        apri();
        scriviValore(0, QStringLiteral("0"));
        QCOMPARE(cella(1, colonnaDal), QStringLiteral("unito all'anno seguente"));
        QCOMPARE(cella(4, 8).left(32), QStringLiteral("manca il rendimento di un tratto"));
        QVERIFY(!cella(3, 8).isEmpty());
    }

    void unValoreErratoMostraLErroreSottoLaTabella()
    {
        quattroAnni();
        apri();
        scriviValore(1, QStringLiteral("12x"));
        QCOMPARE(errore(), QStringLiteral("Valutazione alla riga 2: importo non valido: «12x»."));
        QCOMPARE(cella(1, colonnaValore), QStringLiteral("12x"));
        QVERIFY(calcolate(3).join("").isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
        // Put right, the figures come back and the line empties.
        scriviValore(1, QStringLiteral("1200"));
        QVERIFY(errore().isEmpty());
        QVERIFY(!cella(3, colonnaDal).isEmpty());
        // Fields that do not calculate say why in the same line, with no rows.
        edit("Einiziale")->clear();
        QCOMPARE(errore(), QStringLiteral("Inserire un importo nel campo Versamento iniziale."));
        QCOMPARE(modello()->rowCount(), 0);
    }

    void invioETabPercorronoIValoriETabEsceDallaTabella()
    {
        quattroAnni();
        apri();
        // Enter commits and goes to the next year's value; so does Tab, into its editor.
        digita("1100");
        premi(Qt::Key_Return);
        QCOMPARE(cella(0, colonnaValore), QStringLiteral("1100"));
        QCOMPARE(tabella()->currentIndex(), modello()->index(1, colonnaValore));
        digita("1150");
        premi(Qt::Key_Tab);
        QCOMPARE(cella(1, colonnaValore), QStringLiteral("1150"));
        QCOMPARE(tabella()->currentIndex(), modello()->index(2, colonnaValore));
        QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        digita("1300");
        // The last value typed: Tab leaves the table for the buttons.
        premi(Qt::Key_Tab);
        QCOMPARE(cella(2, colonnaValore), QStringLiteral("1300"));
        QCOMPARE(QApplication::focusWidget(), negliAnni<QPushButton>("BCopia"));
        // Back into the table on the last value, and back through the values.
        premi(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), tabella());
        premi(Qt::Key_Backtab);
        QCOMPARE(tabella()->currentIndex(), modello()->index(1, colonnaValore));
        // The arrows reach every cell; from one Maiusc+Tab goes back to its year's value.
        premi(Qt::Key_Right);
        premi(Qt::Key_Down);
        QCOMPARE(tabella()->currentIndex(), modello()->index(2, colonnaDal));
        premi(Qt::Key_Backtab);
        QCOMPARE(tabella()->currentIndex(), modello()->index(2, colonnaValore));
    }

    void laCatenaDelTabNonHaTrappole()
    {
        quattroAnni();
        apri();
        QStringList visti;
        for (int i = 0; i < 8; ++i) {
            visti << QApplication::focusWidget()->objectName();
            premi(Qt::Key_Tab);
        }
        // Three values, the two buttons, and round again.
        QCOMPARE(visti,
                 QStringList({"TabellaAnni",
                              "TabellaAnni",
                              "TabellaAnni",
                              "BCopia",
                              "BChiudi",
                              "TabellaAnni",
                              "BCopia",
                              "BChiudi"}));
    }

    void incollaUnaColonnaDiValori()
    {
        quattroAnni();
        apri();
        QApplication::clipboard()->setText(QStringLiteral("1100,25\r\n1200\n1300\n"));
        // From any cell of the row.
        tabella()->setCurrentIndex(modello()->index(1, colonnaDal));
        premi(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(cella(0, colonnaValore), QString());
        QCOMPARE(cella(1, colonnaValore), QStringLiteral("1100,25"));
        QCOMPARE(cella(2, colonnaValore), QStringLiteral("1200"));
        // The third value has no year left to take it: the final value stays.
        QCOMPARE(cella(3, colonnaValore), QStringLiteral("1500"));
        QCOMPARE(cella(2, colonnaDal), QStringLiteral("31/12/2023"));
    }

    // The values typed are the document's valuations at 31 December: saved, marked as changes,
    // read back, carried by the recovery copy; other valuations stay as they were.
    void iValoriStannoNelDocumento()
    {
        const QString percorso = cartella.filePath(QStringLiteral("anni.morvela"));
        QFile file(percorso);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "#morvela;documento;2\n"
            "iniziale;2022-03-01;1000.0000\n"
            "movimento;2023-07-01;200.0000\n"
            "valutazione;2023-09-30;1180.0000;trimestrale\n"
            "movimento;2024-02-01;-100.0000\n"
            "finale;2025-06-15;1500.0000\n");
        file.close();
        QVERIFY(documenti()->apri(percorso));
        apri();
        QCOMPARE(modello()->rowCount(), 6);
        QCOMPARE(cella(1, 0), QStringLiteral("2023, valutazione del 30/09/2023"));
        QCOMPARE(cella(1, colonnaValore), QStringLiteral("1180"));
        QVERIFY(!(modello()->index(1, colonnaValore).flags() & Qt::ItemIsEditable));
        // No values typed yet: the valuation closes the first stretch and opens the next.
        QCOMPARE(cella(1, colonnaDal), QStringLiteral("01/03/2022"));
        QCOMPARE(cella(4, colonnaDal), QStringLiteral("30/09/2023"));
        QVERIFY(!finestra->isWindowModified());

        scriviValore(0, QStringLiteral("1050,5"));
        scriviValore(2, QStringLiteral("1190"));
        QVERIFY(finestra->isWindowModified());
        QVERIFY(documenti()->testo().find("valutazione;2022-12-31;1050.5000") != std::string::npos);
        // Saved from the statement itself.
        premi(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!finestra->isWindowModified());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray scritto = file.readAll();
        file.close();
        // In the order of their dates, the quarter's valuation with its description.
        const qsizetype primo = scritto.indexOf("valutazione;2022-12-31;1050.5000");
        const qsizetype trimestre = scritto.indexOf("valutazione;2023-09-30;1180.0000;trimestrale");
        const qsizetype secondo = scritto.indexOf("valutazione;2023-12-31;1190.0000");
        QVERIFY(primo > 0 && trimestre > primo && secondo > trimestre);

        // A value typed again as it was is no change; emptied, it is.
        scriviValore(0, QStringLiteral("1050,5"));
        QVERIFY(!finestra->isWindowModified());
        scriviValore(0, QString(" "));
        QVERIFY(finestra->isWindowModified());
        QVERIFY(documenti()->testo().find("2022-12-31") == std::string::npos);

        // Opened again, the window shows the document's values.
        w<QPushButton>("BitBtn1")->click();
        QVERIFY(documenti()->apri(percorso));
        QCOMPARE(cella(0, colonnaValore), QStringLiteral("1050,5"));
        QCOMPARE(cella(2, colonnaValore), QStringLiteral("1190"));
        QVERIFY(!finestra->isWindowModified());

        // The recovery copy, the document's text, carries a value not saved yet.
        scriviValore(0, QStringLiteral("1070"));
        const QString copia = cartella.filePath(QStringLiteral("copia.morvela"));
        QFile fileCopia(copia);
        QVERIFY(fileCopia.open(QIODevice::WriteOnly));
        fileCopia.write(QByteArray::fromStdString(documenti()->testo()));
        fileCopia.close();
        w<QPushButton>("BitBtn1")->click();
        QVERIFY(documenti()->recupera(copia, percorso));
        QCOMPARE(cella(0, colonnaValore), QStringLiteral("1070"));
        QVERIFY(finestra->isWindowModified());
    }
};

QTEST_MAIN(TestAnnoPerAnno)
#include "test_finestraanni.moc"

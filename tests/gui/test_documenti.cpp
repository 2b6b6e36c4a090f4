// Documents from the main window: saving and opening through it, what a refused file or save
// leaves, the title and its modified marker, when closing asks to save, the recent documents and
// a dropped file.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "app/documenti.h"
#include "app/importamovimenti.h"
#include "app/recupero.h"
#include "calcolo/calcolo.h"
#include "importa/importa.h"
#include "tests/core/campidi.h"
#include "tests/gui/annunci.h"
#include "tests/gui/chiudimodale.h"
#include "tests/gui/finestradiprova.h"
#include "tests/gui/tipofile.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/gui/limitedimensione.h"
#endif

namespace {

// A missing or unreadable file gives "(assente)" rather than empty bytes, so a comparison tells it
// from a file that exists but is empty.
QByteArray contenuto(const QString& percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(assente)");
}

// WriteOnly truncates, so an existing file is replaced whole, and the destructor closes it, so the
// bytes are out before the caller goes on. A failed QVERIFY returns from this helper only: the
// test is marked failed but its next lines still run.
void scriviFile(const QString& percorso, const QByteArray& testo)
{
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(testo);
}

// Clicks the button of the question box that has this text.
std::function<void(QWidget*)> premi(const QString& testo)
{
    // The label has to match whole. When no button has it, or the window is not a message box,
    // nothing is clicked here and TChiudiModale goes on to close the window in its own way: OK or
    // reject for a box, accept for another dialog.
    return [testo](QWidget* modale) {
        if (auto* scatola = qobject_cast<QMessageBox*>(modale))
            for (QAbstractButton* pulsante : scatola->buttons())
                if (pulsante->text() == testo) pulsante->click();
    };
}

// Drops the file on the widget, as a file manager does.
void lasciaCadere(QWidget* bersaglio, const QString& file)
{
    QMimeData dati;
    dati.setUrls({QUrl::fromLocalFile(file)});
    // Both events are sent, not posted, so the handlers have run when sendEvent returns and dati
    // can live on the stack. The enter event comes first, as in a real drag, where a widget says
    // whether it takes the data.
    QDragEnterEvent entra(QPoint(5, 5), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bersaglio, &entra);
    QDropEvent lascia(QPointF(5, 5), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bersaglio, &lascia);
}

// The recovery copies now in their folder.
QStringList copie()
{
    // A copy has a companion .percorso file under the same base name; counting the .morvela ones
    // alone makes one copy count as one.
    return QDir(TRecupero::cartella()).entryList({QStringLiteral("*.morvela")}, QDir::Files);
}

}  // namespace

// The tests drive the window the fixture builds afresh before each of them, through its controls,
// its shortcuts or TDocumenti directly. The folder, in contrast, is one for the whole run and
// keeps the files of earlier tests, which is why paths go through percorso(). A test that expects
// a modal window must have a TChiudiModale alive before the call that opens it, or the call does
// not return.
class TestDocumenti : public TFinestraDiProva {
    Q_OBJECT

    QTemporaryDir cartella;

    // Looked up at every call rather than kept, because some tests replace finestra and a stored
    // pointer would then belong to a destroyed window.
    TDocumenti* documenti() const { return finestra->findChild<TDocumenti*>(); }
    // Each test's files apart from the others'.
    QString percorso(const QString& nome) const
    {
        // The function's name and the row's tag go in front of the name: for the row "testo, data
        // iniziale vuota", "conti.txt" becomes
        // "salvaEApreAttraversoLaFinestratesto_data_iniziale_vuota-conti.txt". A test without rows
        // has a null tag, which adds nothing. ultimiOttoDocumenti cuts at the "-" to get the short
        // name back.
        const QString tag = QString::fromUtf8(QTest::currentDataTag()).replace(' ', '_').remove(',');
        return cartella.filePath(QString::fromLatin1(QTest::currentTestFunction()) + tag + '-' + nome);
    }

    // Every field a document holds, as the window shows it.
    QStringList campi() const
    {
        // Six entries, in the order first amount, first date, last amount, last date, amounts,
        // dates; the recovery test compares against literals in this order. Each list is joined
        // into one entry with "|", so the lines "1" and "2" read "1|2".
        return QStringList{
                   edit("Einiziale")->text(), data("Edatai")->testo(), edit("Efinale")->text(), data("Edataf")->testo()}
               << righe("Mmovimento").join(QLatin1Char('|')) << righe("Mdata").join(QLatin1Char('|'));
    }

    // The values cover a thousands separator, decimals and a last movement with a date but no
    // amount: the text "100\n-50,25\n\n" reads as the three lines "100", "-50,25" and "", one for
    // each date.
    void riempiFinestra()
    {
        edit("Einiziale")->setText(QStringLiteral("1.000,50"));
        data("Edatai")->impostaTesto(QStringLiteral("01/02/2020"));
        edit("Efinale")->setText(QStringLiteral("1200"));
        data("Edataf")->impostaTesto(QStringLiteral("31/12/2024"));
        memo("Mmovimento")->setPlainText(QStringLiteral("100\n-50,25\n\n"));
        memo("Mdata")->setPlainText(QStringLiteral("01/06/2021\n01/06/2022\n01/06/2023"));
    }

private Q_SLOTS:
    void salvaEApreAttraversoLaFinestra_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("dataVuota");
        QTest::newRow("documento") << "conti.morvela" << false;
        QTest::newRow("testo, data iniziale vuota") << "conti.txt" << true;
        QTest::newRow("nome accentato") << QStringLiteral("conto-però-€-Łódź.morvela") << false;
    }
    void salvaEApreAttraversoLaFinestra()
    {
        QFETCH(QString, nome);
        QFETCH(bool, dataVuota);
        riempiFinestra();
        if (dataVuota) data("Edatai")->impostaTesto(QString::fromLatin1(morvela::dataVuota));
        const QStringList scritti = campi();
        QVERIFY(documenti()->salvaIn(percorso(nome)));
        QCOMPARE(ultimoAnnuncio(finestra.get()),
                 QStringLiteral("Salvato in «%1»").arg(QFileInfo(percorso(nome)).fileName()));
        // Empties the fields, so that what they show afterwards can come from the file alone; the
        // check below makes sure they did change. The window now has unsaved changes, yet apri()
        // called directly must not ask about them: no TChiudiModale is alive here to answer.
        w<QPushButton>("BitBtn1")->click();
        QVERIFY(campi() != scritti);
        QVERIFY(documenti()->apri(percorso(nome)));
        QCOMPARE(campi(), scritti);
        QCOMPARE(righe("Mmovimento"), QStringList({"100", "-50,25", ""}));
    }

    // A plain file's dates in the shape of the date field, figures as Calcola gives for them typed,
    // and a warning beside the window, not in its way, when day and month could swap.
    void unFileSempliceSiApreNellaFormaDelCampo_data()
    {
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<QString>("datai");
        QTest::addColumn<QString>("dataf");
        QTest::addColumn<QString>("avviso");
        // Neither date is ambiguous: swapping 1/1 changes nothing, and 15 cannot be a month.
        QTest::newRow("cifre singole") << QByteArray("1/1/2025;1000\n15/6/2026;1100\n") << "01/01/2025"
                                       << "15/06/2026"
                                       << "";
        QTest::newRow("anno prima") << QByteArray("2025-01-02;1000\n2026-06-15;1100\n") << "02/01/2025"
                                    << "15/06/2026"
                                    << "";
        // Both dates could be swapped, 1 February or 2 January and 1 July or 7 January, but one
        // warning box is expected, beginning with the first line's number.
        QTest::newRow("giorno e mese scambiabili")
            << QByteArray("01/02/2025;1000\n# fine\n01/07/2026;1100\n") << "01/02/2025"
            << "01/07/2026"
            << ":1: data ambigua: si legge con il giorno prima del mese o con il mese prima del giorno";
    }
    void unFileSempliceSiApreNellaFormaDelCampo()
    {
        QFETCH(QByteArray, testo);
        QFETCH(QString, datai);
        QFETCH(QString, dataf);
        QFETCH(QString, avviso);
        scriviFile(percorso("semplice.txt"), testo);
        QVERIFY(documenti()->apri(percorso("semplice.txt")));
        QCOMPARE(data("Edatai")->testo(), datai);
        QCOMPARE(data("Edataf")->testo(), dataf);

        // The warning is a box that is not modal, so apri() returns while it is still open; a
        // TChiudiModale would not see it, hence the search among the window's children.
        QStringList avvisi;
        for (QMessageBox* riquadro : finestra->findChildren<QMessageBox*>())
            if (riquadro->isVisible() && !riquadro->isModal()) avvisi << riquadro->text();
        QCOMPARE(avvisi.size(), avviso.isEmpty() ? 0 : 1);
        // Named by the file's name, as the title names it.
        if (!avviso.isEmpty())
            QVERIFY2(avvisi.front().startsWith(QFileInfo(percorso("semplice.txt")).fileName() + avviso),
                     qPrintable(avvisi.front()));

        // The expected figures come from the calculation itself, run on the dates in the field's
        // form; bcalcolaClick writes its results into campi. The amounts are fixed at 1000 and
        // 1100, so each row's file has to use these two and no movements.
        morvela::Campi campi = morvela::campiDi("1000", datai.toStdString(), "1100", dataf.toStdString());
        morvela::Calcolo(impostazioniItaliane()).bcalcolaClick(campi);
        w<QPushButton>("BitBtn2")->click();
        QCOMPARE(etichette(),
                 QStringList({QString::fromStdString(campi.Label5),
                              QString::fromStdString(campi.Label7),
                              QString::fromStdString(campi.Label8)}));
    }

    // Comments, blank lines, valuations, descriptions and kept texts come back from a save in
    // place; an added line leaves the others' descriptions where they were.
    void apertoESalvatoTieneTuttoIlDocumento()
    {
        // Besides the movements checked below, the file has comments, a blank line, a valuation
        // and descriptions, one with a ";" inside. The texts after an apostrophe are neither a
        // date nor an amount and are shown as they stand, 1/2/3x and abc.
        const QByteArray testo =
            "#morvela;documento;2\n"
            "# Conto deposito\n"
            "\n"
            "iniziale;2025-01-02;1000.0000;Apertura\n"
            "movimento;2025-03-01;-200.5000;Prelievo; per le vacanze\n"
            "valutazione;2025-06-30;950.1200;Estratto di giugno\n"
            "movimento;'1/2/3x;'abc\n"
            "finale;2025-12-31;1150.2500;Chiusura\n"
            "# fine\n";
        scriviFile(percorso("conti.morvela"), testo);
        QVERIFY(documenti()->apri(percorso("conti.morvela")));
        QCOMPARE(righe("Mdata"), QStringList({"01/03/2025", "1/2/3x"}));
        QCOMPARE(righe("Mmovimento"), QStringList({"-200,5", "abc"}));
        QVERIFY(documenti()->salvaIn(percorso("conti.morvela")));
        // Byte for byte, so an amount shown as -200,5 has to go back as -200.5000, a date shown as
        // 01/03/2025 as 2025-03-01, and each line to its old place.
        QCOMPARE(contenuto(percorso("conti.morvela")), testo);

        // A movement is a line in each list at the same position, so both get one. In the file it
        // is expected right after the last movement and before the final line, as
        // 2025-10-01;5.0000 with no description.
        memo("Mmovimento")->aggiungiRiga("5");
        memo("Mdata")->aggiungiRiga("01/10/2025");
        QVERIFY(documenti()->salvaIn(percorso("conti.morvela")));
        QByteArray atteso = testo;
        atteso.replace("movimento;'1/2/3x;'abc\n", "movimento;'1/2/3x;'abc\nmovimento;2025-10-01;5.0000\n");
        QCOMPARE(contenuto(percorso("conti.morvela")), atteso);
    }

    void unaListaRiempitaRestituisceLeSueRighe_data()
    {
        QTest::addColumn<QStringList>("attese");
        const QString lunga(700, u'7');
        QTest::newRow("una riga") << QStringList{"5"};
        QTest::newRow("una riga vuota") << QStringList{""};
        QTest::newRow("vuote in mezzo e in fondo") << QStringList{"1", "", "", "2", ""};
        QTest::newRow("righe lunghe tra le corte") << QStringList{"1", lunga, "2", lunga + lunga, ""};
        QStringList molte;
        // The amounts run from 0 to 499499 and no two are equal, so a line lost, repeated or out
        // of place shows up in the comparison.
        for (int i = 0; i < 500; ++i) molte << QString::number(i * 1001);
        QTest::newRow("molte righe") << molte;
    }
    void unaListaRiempitaRestituisceLeSueRighe()
    {
        QFETCH(QStringList, attese);
        std::vector<std::string> righeDocumento;
        for (const QString& riga : attese) righeDocumento.push_back(riga.toStdString());
        TMemo* lista = memo("Mmovimento");
        lista->impostaRighe(righeDocumento);
        QCOMPARE(righe("Mmovimento"), attese);
        // Inserisci still adds exactly one line after them.
        lista->aggiungiRiga("9");
        QCOMPARE(righe("Mmovimento"), attese << "9");
    }

    void documentoDiCentomilaMovimenti()
    {
        QByteArray testo = "01/01/2000;1000\n";
        for (int i = 0; i < 100000; ++i) testo += "02/01/2000;" + QByteArray::number(i) + "\n";
        testo += "01/01/2001;2000\n";
        scriviFile(percorso("lungo.morvela"), testo);
        QVERIFY(documenti()->apri(percorso("lungo.morvela")));
        const QStringList movimenti = righe("Mmovimento");
        QCOMPARE(movimenti.size(), 100000);
        QCOMPARE(movimenti.back(), QStringLiteral("99999"));
        QCOMPARE(righe("Mdata").size(), 100000);
    }

    void unFileIllegibileLasciaICampi_data()
    {
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<QString>("dopoIlNome");
        // The message gives the number of the refused line, here the second with its extra column;
        // a file that is not there has no line to name.
        QTest::newRow("riga rifiutata") << QByteArray("01/01/2020;1000\n01/01/2021;5;7\n") << ":2: ";
        QTest::newRow("file assente") << QByteArray() << ": ";
    }
    void unFileIllegibileLasciaICampi()
    {
        QFETCH(QByteArray, testo);
        QFETCH(QString, dopoIlNome);
        const QString file = percorso("rotto.morvela");
        if (!testo.isEmpty()) scriviFile(file, testo);
        riempiFinestra();
        const QStringList prima = campi();
        TChiudiModale chiudi;
        QVERIFY(!documenti()->apri(file));
        QCOMPARE(chiudi.testi().size(), 1);
        QVERIFY2(chiudi.testi().front().startsWith(QFileInfo(file).fileName() + dopoIlNome),
                 qPrintable(chiudi.testi().front()));
        // A refused file must leave no trace: fields as they were, no document in the title,
        // nothing in the recent list. The fields are filled beforehand, so that a window wrongly
        // cleared does not pass.
        QCOMPARE(campi(), prima);
        QCOMPARE(finestra->windowTitle(), QStringLiteral("Morvela"));
        QVERIFY(documenti()->recenti().isEmpty());
    }

    void unSalvataggioRifiutatoLasciaIlVecchioFile_data()
    {
        QTest::addColumn<QString>("movimento");
        QTest::addColumn<QString>("dove");
        QTest::addColumn<QString>("inizioMessaggio");
        // A separator in an amount would read back as another column: the writer refuses it.
        QTest::newRow("testo che il file non conserva") << "5;7"
                                                        << ""
                                                        << "Importo del movimento, riga 1: contiene \";\"";
        QTest::newRow("cartella assente") << "5"
                                          << "manca/"
                                          << "vecchio.morvela: impossibile salvare";
    }
    void unSalvataggioRifiutatoLasciaIlVecchioFile()
    {
        QFETCH(QString, movimento);
        QFETCH(QString, dove);
        QFETCH(QString, inizioMessaggio);
        riempiFinestra();
        const QString vecchio = percorso("vecchio.morvela");
        QVERIFY(documenti()->salvaIn(vecchio));
        const QByteArray scritto = contenuto(vecchio);
        memo("Mmovimento")->setPlainText(movimento);
        const QString file = dove.isEmpty() ? vecchio : cartella.filePath(dove + "vecchio.morvela");
        TChiudiModale chiudi;
        const QString detto = ultimoAnnuncio(finestra.get());
        QVERIFY(!documenti()->salvaIn(file));
        // A refusal speaks through its box; a new "Salvato" announcement here would tell a screen
        // reader user the opposite of what happened.
        QCOMPARE(ultimoAnnuncio(finestra.get()), detto);
        QCOMPARE(chiudi.testi().size(), 1);
        QVERIFY2(chiudi.testi().front().startsWith(inizioMessaggio), qPrintable(chiudi.testi().front()));
        QCOMPARE(contenuto(vecchio), scritto);
        QVERIFY(file == vecchio || !QFile::exists(file));
        // The open document stays the one last written, still marked as changed.
        QCOMPARE(documenti()->documento(), vecchio);
        QVERIFY(finestra->isWindowModified());
    }

    void unNomeSenzaEstensionePrendeQuellaDelTipoScelto_data()
    {
        QTest::addColumn<bool>("testo");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("documento") << false << "senza.morvela";
        QTest::newRow("testo") << true << "senza.txt";
    }
    void unNomeSenzaEstensionePrendeQuellaDelTipoScelto()
    {
        QFETCH(bool, testo);
        QFETCH(QString, atteso);
        riempiFinestra();
        const QString senza = percorso("senza");
        // As the user would: the kind of file chosen from its list, then the name typed.
        TChiudiModale chiudi([&](QWidget* modale) {
            auto* dialogo = qobject_cast<QFileDialog*>(modale);
            // QVERIFY and QCOMPARE return from this lambda only. When it ends, TChiudiModale
            // accepts the dialog, which is what starts the save.
            QVERIFY(dialogo);
            QCOMPARE(dialogo->nameFilters(), QStringList({"Documenti Morvela (*.morvela)", "Testo (*.txt)"}));
            QCOMPARE(dialogo->selectedNameFilter(), "Documenti Morvela (*.morvela)");
            if (testo) scegliTipo(*dialogo, 1);
            dialogo->selectFile(senza);
        });
        QTest::keyClick(finestra.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(chiudi.visti.size(), 1);
        QCOMPARE(documenti()->documento(), percorso(atteso));
        QVERIFY(QFile::exists(percorso(atteso)));
        QVERIFY(!QFile::exists(senza));
    }

    void titoloESegnoDiModifica()
    {
        QCOMPARE(finestra->windowTitle(), QStringLiteral("Morvela"));
        riempiFinestra();
        // A window without a document shows no mark even when it has data; whether there is
        // something to save is told by daSalvare(), not by the mark.
        QVERIFY(!finestra->isWindowModified());
        QVERIFY(documenti()->salvaIn(percorso("conti.morvela")));
        // windowTitle() gives back the text with its "[*]" placeholder, which Qt shows as an
        // asterisk or as nothing according to the modified state.
        QCOMPARE(finestra->windowTitle(), QFileInfo(percorso("conti.morvela")).fileName() + "[*] — Morvela");
        QCOMPARE(finestra->windowFilePath(), percorso("conti.morvela"));
        QVERIFY(!finestra->isWindowModified());
        // A field changed and changed back is the saved document again; a list changed stays changed.
        edit("Einiziale")->setText(QStringLiteral("7"));
        QVERIFY(finestra->isWindowModified());
        edit("Einiziale")->setText(QStringLiteral("1.000,50"));
        QVERIFY(!finestra->isWindowModified());
        // The key goes to the list as typing would, so an "x" ends up in one of the dates, a text
        // that is no date; the save must keep it all the same.
        QTest::keyClick(memo("Mdata"), Qt::Key_X);
        QVERIFY(finestra->isWindowModified());
        QTest::keyClick(finestra.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!finestra->isWindowModified());
        QVERIFY(contenuto(percorso("conti.morvela")).contains("x"));
    }

    void chiudereChiedeDiSalvareSoloSeServe()
    {
        // An empty window, and an unchanged document, close without a question.
        {
            // Each answer gets a TChiudiModale in its own block: two alive at once would both act
            // on the same box.
            TChiudiModale chiudi;
            QVERIFY(finestra->close());
            QVERIFY(chiudi.visti.isEmpty());
        }
        // close() only hides the window, which the fixture still owns, so show() brings it back
        // with its fields and its document.
        finestra->show();
        riempiFinestra();
        QVERIFY(documenti()->salvaIn(percorso("conti.morvela")));
        {
            TChiudiModale chiudi;
            QVERIFY(finestra->close());
            QVERIFY(chiudi.visti.isEmpty());
        }
        finestra->show();
        edit("Efinale")->setText(QStringLiteral("1300"));
        {
            TChiudiModale chiudi(premi(QStringLiteral("Annulla")));
            QVERIFY(!finestra->close());
            QCOMPARE(chiudi.testi(),
                     QStringList{"Salvare le modifiche a «" + QFileInfo(percorso("conti.morvela")).fileName() + "»?"});
            QVERIFY(finestra->isVisible());
        }
        {
            TChiudiModale chiudi(premi(QStringLiteral("Non salvare")));
            QVERIFY(finestra->close());
            QVERIFY(!contenuto(percorso("conti.morvela")).contains("1300"));
        }
        finestra->show();
        {
            TChiudiModale chiudi(premi(QStringLiteral("Salva")));
            QVERIFY(finestra->close());
            QVERIFY(contenuto(percorso("conti.morvela")).contains("1300"));
        }
    }

    void apriChiedeDiSalvareUnDocumentoCambiato()
    {
        riempiFinestra();
        QVERIFY(documenti()->salvaIn(percorso("conti.morvela")));
        edit("Efinale")->setText(QStringLiteral("1300"));
        // Annulla keeps the changed document: no file dialog follows.
        TChiudiModale chiudi(premi(QStringLiteral("Annulla")));
        QTest::keyClick(finestra.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(chiudi.visti.size(), 1);
        QCOMPARE(chiudi.testi(),
                 QStringList{"Salvare le modifiche a «" + QFileInfo(percorso("conti.morvela")).fileName() + "»?"});
        QCOMPARE(edit("Efinale")->text(), QStringLiteral("1300"));
    }

    void iMenuContestualiOffronoIDocumenti_data()
    {
        QTest::addColumn<QString>("dove");
        QTest::addColumn<QStringList>("primaDeiDocumenti");
        QTest::newRow("sfondo") << "" << QStringList{};
        QTest::newRow("risultati") << "GroupBox2"
                                   << QStringList{"Dettaglio del calcolo…", "Anno per anno…", "Copia risultati", ""};
        QTest::newRow("lista") << "Mdata" << QStringList{"&Undo\tCtrl+Z"};
    }
    void iMenuContestualiOffronoIDocumenti()
    {
        QFETCH(QString, dove);
        QFETCH(QStringList, primaDeiDocumenti);
        QWidget* bersaglio = dove.isEmpty() ? finestra.get() : w(dove);
        // A scrolling text widget gets its mouse events, context menu included, through its
        // viewport.
        if (auto* lista = qobject_cast<TMemo*>(bersaglio)) bersaglio = lista->viewport();
        QStringList voci;
        // The menu runs its own event loop inside sendEvent, so it is read and closed from a timer
        // set beforehand. If no menu came up, voci stays empty and the comparisons fail.
        QTimer::singleShot(50, [&voci] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* azione : menu->actions()) voci << (azione->isSeparator() ? QString() : azione->text());
            menu->close();
        });
        QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(2, 2), bersaglio->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(bersaglio, &evento);
        const QStringList documenti{
            "Apri…", "Salva", "Salva con nome…", "Importa movimenti…", "Incolla movimenti", "Documenti recenti"};
        // The six document entries are the last ones in each menu; on the background they are the
        // whole menu, elsewhere the widget's own entries come first.
        QCOMPARE(voci.mid(voci.size() - documenti.size()), documenti);
        if (primaDeiDocumenti.isEmpty())
            QCOMPARE(voci.size(), documenti.size());
        else
            QCOMPARE(voci.first(), primaDeiDocumenti.first());
        if (primaDeiDocumenti.size() > 1) QCOMPARE(voci.first(primaDeiDocumenti.size()), primaDeiDocumenti);
        // The edit actions of the list are all still there, then a separator before the documents.
        if (dove == "Mdata")
            QVERIFY(voci.size() > documenti.size() + 4 && voci.at(voci.size() - documenti.size() - 1).isEmpty());
    }

    void ultimiOttoDocumenti()
    {
        riempiFinestra();
        // Ten saves leave d9 to d2 in the list, as it holds eight; opening d4 moves it to the
        // front without a second entry, which gives d4, d9, d8, d7, d6, d5, d3, d2.
        for (int i = 0; i < 10; ++i) QVERIFY(documenti()->salvaIn(percorso(QStringLiteral("d%1.morvela").arg(i))));
        QVERIFY(documenti()->apri(percorso("d4.morvela")));
        const QStringList attesi{"d4", "d9", "d8", "d7", "d6", "d5", "d3", "d2"};
        QStringList elenco;
        // From "ultimiOttoDocumenti-d4.morvela" baseName() drops the extension and section() what
        // comes before the "-", leaving "d4".
        for (const QString& recente : documenti()->recenti()) elenco << QFileInfo(recente).baseName().section('-', 1);
        QCOMPARE(elenco, attesi);

        // The submenu offers them in that order and opens the one chosen.
        QMenu* menu = documenti()->azioni().back()->menu();
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("Documenti recenti"));
        QCOMPARE(menu->actions().size(), 8);
        QCOMPARE(menu->actions().at(1)->text(), QFileInfo(percorso("d9.morvela")).fileName());
        menu->actions().at(1)->trigger();
        QCOMPARE(documenti()->documento(), percorso("d9.morvela"));

        // One deleted since is said so and leaves the list; the open document stays.
        QVERIFY(QFile::remove(percorso("d8.morvela")));
        {
            TChiudiModale chiudi;
            // Opening d9 moved it before d4, so the order is now d9, d4, d8 and index 2 is the
            // deleted file.
            menu->actions().at(2)->trigger();
            QCOMPARE(chiudi.testi().size(), 1);
        }
        QCOMPARE(documenti()->documento(), percorso("d9.morvela"));
        QCOMPARE(documenti()->recenti().size(), 7);
        QVERIFY(!documenti()->recenti().contains(percorso("d8.morvela")));
        QCOMPARE(menu->actions().size(), 7);

        // A new window finds the list where the last one left it.
        finestra = std::make_unique<TFormcalcolo>(impostazioniItaliane());
        QCOMPARE(documenti()->recenti().front(), percorso("d9.morvela"));
    }

    void unDocumentoLasciatoCadereSiApre()
    {
        riempiFinestra();
        QVERIFY(documenti()->salvaIn(percorso("conti.morvela")));
        w<QPushButton>("BitBtn1")->click();
        const QString listaPrima = memo("Mdata")->toPlainText();
        // Dropped on a list, the file opens rather than its address going into the list.
        QWidget* bersaglio = memo("Mdata")->viewport();
        QMimeData dati;
        dati.setUrls({QUrl::fromLocalFile(percorso("conti.morvela"))});
        // A file manager's drag often carries the address as text too, and a text widget takes
        // text by itself: this is what makes the drop on a list worth testing apart from one on
        // the window.
        dati.setText(QUrl::fromLocalFile(percorso("conti.morvela")).toString());
        QDragEnterEvent entra(QPoint(5, 5), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bersaglio, &entra);
        // Qt delivers a real drop only to a widget that accepted the drag; sendEvent would deliver
        // it anyway, so the acceptance is checked on its own.
        QVERIFY(entra.isAccepted());
        QDropEvent lascia(QPointF(5, 5), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        // Pulisci changed the open document: dropping one asks first, as opening does.
        TChiudiModale chiudi(premi(QStringLiteral("Non salvare")));
        QApplication::sendEvent(bersaglio, &lascia);
        QCOMPARE(chiudi.visti.size(), 1);
        QCOMPARE(documenti()->documento(), percorso("conti.morvela"));
        QCOMPARE(righe("Mdata"), QStringList({"01/06/2021", "01/06/2022", "01/06/2023"}));
        QVERIFY(listaPrima.isEmpty());
    }

    void unaFinestraSenzaNomeNonPerdeIDati_data()
    {
        QTest::addColumn<QString>("come");
        QTest::addColumn<QString>("riempito");
        QTest::newRow("Esci, un importo") << "esci"
                                          << "importo";
        QTest::newRow("chiusura della finestra, una data") << "chiudi"
                                                           << "data";
        QTest::newRow("Apri, una lista") << "apri"
                                         << "lista";
        QTest::newRow("documento recente, un importo") << "recente"
                                                       << "importo";
        QTest::newRow("file lasciato cadere, una lista") << "lascia"
                                                         << "lista";
    }
    void unaFinestraSenzaNomeNonPerdeIDati()
    {
        QFETCH(QString, come);
        QFETCH(QString, riempito);
        const QString altro = percorso("altro.morvela");
        scriviFile(altro, "01/01/2020;5\n01/01/2021;6\n");
        // Written before the window is built, so that the new one has the other file as its one
        // recent document, the first in the submenu.
        QSettings().setValue("documenti/recenti", QStringList{altro});
        finestra = std::make_unique<TFormcalcolo>(impostazioniItaliane());
        finestra->show();
        finestra->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(finestra.get()));
        // Each row fills one kind of control, since a single amount, date or list line must be
        // enough to raise the question.
        if (riempito == "importo") edit("Einiziale")->setText(QStringLiteral("5"));
        if (riempito == "data") data("Edataf")->impostaTesto(QStringLiteral("01/01/2025"));
        if (riempito == "lista") memo("Mdata")->setPlainText(QStringLiteral("01/01/2024"));
        const QStringList prima = campi();
        TChiudiModale chiudi(premi(QStringLiteral("Annulla")));
        // Five ways to lose the data, one for each row. The two that name a file use altro, and a
        // question that came too late would show as its 5 and 6 in the fields.
        if (come == "esci") w<QPushButton>("Besci")->click();
        if (come == "chiudi") finestra->close();
        if (come == "apri") QTest::keyClick(finestra.get(), Qt::Key_O, Qt::ControlModifier);
        if (come == "recente") documenti()->azioni().back()->menu()->actions().front()->trigger();
        if (come == "lascia") lasciaCadere(finestra.get(), altro);
        // Without a document the question names none, unlike the one for an open document. A
        // second window in visti would mean that the action went on after Annulla.
        QCOMPARE(chiudi.testi(), QStringList{"Salvare in un documento i dati inseriti?"});
        QCOMPARE(chiudi.visti.size(), 1);
        QVERIFY(finestra->isVisible());
        QCOMPARE(campi(), prima);
        QCOMPARE(documenti()->documento(), QString());
    }

    void unFileCambiatoSulDiscoNonSiSovrascriveSenzaChiedere_data()
    {
        QTest::addColumn<bool>("altraFinestra");
        QTest::newRow("un altro programma") << false;
        QTest::newRow("un'altra finestra sullo stesso documento") << true;
    }
    void unFileCambiatoSulDiscoNonSiSovrascriveSenzaChiedere()
    {
        QFETCH(bool, altraFinestra);
        riempiFinestra();
        const QString file = percorso("conti.morvela");
        QVERIFY(documenti()->salvaIn(file));
        // Apart by more than the file times' resolution.
        QTest::qWait(30);
        if (altraFinestra) {
            // A second window in the same program is a writer like any other: it saves its own 999
            // and is gone at the end of the block, with no unsaved change left by then.
            TFormcalcolo altra(impostazioniItaliane());
            auto* loro = altra.findChild<TDocumenti*>();
            QVERIFY(loro->apri(file));
            altra.findChild<QLineEdit*>("Efinale")->setText(QStringLiteral("999"));
            QVERIFY(loro->salva());
        } else {
            scriviFile(file, "01/01/2020;7\n01/01/2021;8\n");
        }
        const QByteArray loro = contenuto(file);
        edit("Efinale")->setText(QStringLiteral("1300"));
        {
            TChiudiModale chiudi(premi(QStringLiteral("Annulla")));
            QTest::keyClick(finestra.get(), Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(chiudi.visti.size(), 1);
            QVERIFY2(chiudi.testi().front().contains(QStringLiteral("è stato cambiato sul disco")),
                     qPrintable(chiudi.testi().front()));
        }
        QCOMPARE(contenuto(file), loro);
        QVERIFY(finestra->isWindowModified());
        // Offscreen, the window is not active again by itself once the box is gone.
        finestra->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(finestra.get()));
        {
            TChiudiModale chiudi(premi(QStringLiteral("Sostituisci")));
            QTest::keyClick(finestra.get(), Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(chiudi.visti.size(), 1);
        }
        QVERIFY(contenuto(file).contains("1300"));
        // The file is this window's own again: the next save asks nothing.
        edit("Efinale")->setText(QStringLiteral("1400"));
        finestra->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(finestra.get()));
        TChiudiModale chiudi;
        QTest::keyClick(finestra.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(chiudi.visti.isEmpty());
        QVERIFY(contenuto(file).contains("1400"));
    }

    void unFileCheNonSiLeggeComeDocumentoVaAllImportazione_data()
    {
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<bool>("sceltoConApri");
        QTest::addColumn<QString>("motivo");
        // The header line is what fails first when this is read as a document: "Data" is not a
        // date, hence ":1:" in the reason.
        const QByteArray esportazione = "Data;Importo\n02/01/2024;-50\n03/01/2024;20\n";
        QTest::newRow("estratto conto lasciato cadere") << esportazione << false << ":1: la data non è valida";
        QTest::newRow("estratto conto scelto con Apri") << esportazione << true << ":1: la data non è valida";
        QTest::newRow("documento con una riga rifiutata lasciato cadere")
            << QByteArray("01/01/2020;1000\n01/01/2021;5;7\n") << false << ":2: ";
    }
    void unFileCheNonSiLeggeComeDocumentoVaAllImportazione()
    {
        QFETCH(QByteArray, testo);
        QFETCH(bool, sceltoConApri);
        QFETCH(QString, motivo);
        const QString file = percorso("estratto.txt");
        scriviFile(file, testo);
        QString avviso;
        bool importazione = false;
        {
            // One function serves both windows: in the file dialog it picks the file, which
            // TChiudiModale then accepts, and the import window it closes itself with reject(), so
            // that nothing is imported.
            TChiudiModale chiudi([&](QWidget* modale) {
                if (auto* dialogo = qobject_cast<QFileDialog*>(modale)) {
                    dialogo->selectFile(file);
                } else if (auto* importa = qobject_cast<TImporta*>(modale)) {
                    importazione = true;
                    auto* etichetta = importa->findChild<QLabel*>(QStringLiteral("motivoDocumento"));
                    if (etichetta && etichetta->isVisibleTo(importa)) avviso = etichetta->text();
                    importa->reject();
                }
            });
            if (sceltoConApri)
                QTest::keyClick(finestra.get(), Qt::Key_O, Qt::ControlModifier);
            else
                lasciaCadere(memo("Mdata")->viewport(), file);
        }
        QVERIFY(importazione);
        QVERIFY2(avviso.contains(QFileInfo(file).fileName() + motivo), qPrintable(avviso));
        QCOMPARE(documenti()->documento(), QString());
        QCOMPARE(finestra->windowTitle(), QStringLiteral("Morvela"));
        // Ctrl+S asks for a name rather than writing over the file.
        riempiFinestra();
        finestra->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(finestra.get()));
        QString titolo;
        {
            // The dialog is refused after its title is read, so nothing is written; the title
            // tells a save under a new name from a plain save.
            TChiudiModale chiudi([&](QWidget* modale) {
                titolo = modale->windowTitle();
                if (auto* dialogo = qobject_cast<QDialog*>(modale)) dialogo->reject();
            });
            QTest::keyClick(finestra.get(), Qt::Key_S, Qt::ControlModifier);
        }
        QCOMPARE(titolo, QStringLiteral("Salva con nome"));
        QCOMPARE(contenuto(file), testo);
    }

#ifdef Q_OS_UNIX
    void unFileNonRegolareSiRifiutaSenzaAspettare_data()
    {
        QTest::addColumn<QString>("cosa");
        QTest::addColumn<QString>("come");
        QTest::addColumn<QString>("motivo");
        // Opening a FIFO to read waits until some process opens it to write, and /dev/zero never
        // comes to an end, so both have to be refused by kind before reading.
        const QString fifo = QStringLiteral("è una pipe (FIFO), non un file da leggere");
        QTest::newRow("FIFO aperta") << "fifo"
                                     << "apri" << fifo;
        QTest::newRow("FIFO lasciata cadere") << "fifo"
                                              << "lascia" << fifo;
        QTest::newRow("FIFO scelta con Apri") << "fifo"
                                              << "scegli" << fifo;
        QTest::newRow("FIFO importata") << "fifo"
                                        << "importa" << fifo;
        QTest::newRow("dispositivo aperto") << "/dev/zero"
                                            << "apri" << QStringLiteral("è un dispositivo, non un file da leggere");
        QTest::newRow("dispositivo importato")
            << "/dev/zero"
            << "importa" << QStringLiteral("è un dispositivo, non un file da leggere");
        QTest::newRow("cartella lasciata cadere") << "cartella"
                                                  << "lascia" << QStringLiteral("è una cartella");
    }
    void unFileNonRegolareSiRifiutaSenzaAspettare()
    {
        QFETCH(QString, cosa);
        QFETCH(QString, come);
        QFETCH(QString, motivo);
        // For "fifo" and "cartella" a real one is made under the test's folder with a .txt name,
        // so the name alone gives nothing away; otherwise cosa is the path itself.
        QString file = cosa;
        if (cosa == "fifo") {
            file = percorso("tubo.txt");
            QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        } else if (cosa == "cartella") {
            file = percorso("cartella.txt");
            QVERIFY(QDir().mkdir(file));
        }
        // A reader stuck waiting for a writer is let go after a few seconds, so the test fails
        // rather than hang.
        std::atomic<bool> finito = false;
        std::atomic<bool> sbloccato = false;
        std::thread guardia([&] {
            for (int i = 0; i < 100 && !finito; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (finito || cosa != "fifo") return;
            sbloccato = true;
            // With O_NONBLOCK, opening a FIFO to write fails at once when nobody is reading it, so
            // the guard cannot get stuck itself. If a reader is waiting, the open lets it go, and
            // the close gives it the end of the file.
            const int scrittore = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_NONBLOCK);
            if (scrittore >= 0) ::close(scrittore);
        });
        TChiudiModale chiudi([&](QWidget* modale) {
            if (auto* dialogo = qobject_cast<QFileDialog*>(modale)) dialogo->selectFile(file);
        });
        if (come == "apri") documenti()->apri(file);
        if (come == "lascia") lasciaCadere(finestra.get(), file);
        if (come == "scegli") QTest::keyClick(finestra.get(), Qt::Key_O, Qt::ControlModifier);
        if (come == "importa") finestra->findChild<TImportaMovimenti*>()->importaFile(file);
        finito = true;
        // Joined before the first check: a failing QVERIFY2 returns from the test, and destroying
        // a thread not yet joined ends the program.
        guardia.join();
        QVERIFY2(!sbloccato, "la lettura ha aspettato uno scrittore");
        QCOMPARE(chiudi.testi(), QStringList{QFileInfo(file).fileName() + ": " + motivo + "."});
        QCOMPARE(documenti()->documento(), QString());
    }

#endif

    void unSalvataggioFallitoDiceIlMotivoInItaliano_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("motivo");
        // Each name is relative to a folder that has a subfolder "cartella" and a plain file
        // "file", so the three fail for different reasons: no "manca", a folder in the file's
        // place, a file where a folder should be.
        QTest::newRow("cartella assente") << "manca/conti.morvela"
                                          << "la cartella non esiste";
        QTest::newRow("nome di una cartella") << "cartella"
                                              << "il nome è quello di una cartella";
        QTest::newRow("dentro un file") << "file/conti.morvela"
                                        << "una parte del percorso non è una cartella";
#ifdef Q_OS_UNIX
        // A write the system stops midway, as a full disk does: here the limit on a file's size.
        QTest::newRow("scrittura fermata a metà") << "limite.morvela"
                                                  << "il file è troppo grande per quel disco";
#endif
    }
    void unSalvataggioFallitoDiceIlMotivoInItaliano()
    {
        QFETCH(QString, nome);
        QFETCH(QString, motivo);
        QTemporaryDir dove;
        QVERIFY(QDir(dove.path()).mkdir("cartella"));
        scriviFile(dove.filePath("file"), "x");
        riempiFinestra();
        QStringList lunga;
        // The numbers from 0 to 999 take 2890 digits (10 + 180 + 2700), so the document is well
        // over the 512 bytes allowed and the write has to stop midway.
        for (int i = 0; i < 1000; ++i) lunga << QString::number(i);
        memo("Mmovimento")->setPlainText(lunga.join('\n'));
        const QString file = dove.filePath(nome);
        TChiudiModale chiudi;
        {
#ifdef Q_OS_UNIX
            // In force only for the block, so what runs after the save can write again. The other
            // rows ask for RLIM_INFINITY, which the class cuts down to the hard limit.
            LimiteDimensione limite(nome == "limite.morvela" ? 512 : RLIM_INFINITY);
#endif
            QVERIFY(!documenti()->salvaIn(file));
        }
        QCOMPARE(chiudi.testi(),
                 QStringList{QFileInfo(file).fileName() + ": impossibile salvare il documento: " + motivo + "."});
    }

    void unaCopiaLasciataSiOffreAllAvvio_data()
    {
        QTest::addColumn<QString>("documento");
        QTest::addColumn<QString>("risposta");
        QTest::newRow("senza nome, recuperata") << ""
                                                << "Recupera";
        QTest::newRow("di un documento, recuperata") << "conti.morvela"
                                                     << "Recupera";
        QTest::newRow("di un documento, scartata") << "conti.morvela"
                                                   << "Scarta";
    }
    void unaCopiaLasciataSiOffreAllAvvio()
    {
        QFETCH(QString, documento);
        QFETCH(QString, risposta);
        const QString file = documento.isEmpty() ? QString() : percorso(documento);
        if (!file.isEmpty()) scriviFile(file, "01/01/2020;5\n01/01/2021;6\n");
        // As a Morvela killed while it had changes leaves them: no running one holds the lock.
        QVERIFY(QDir().mkpath(TRecupero::cartella()));
        // A copy is two files with one base name: the data in .morvela and, in .percorso, the path
        // of the document they belong to, empty for a window without a name.
        const QString lasciata = QDir(TRecupero::cartella()).filePath("12345-1");
        scriviFile(lasciata + ".morvela", "01/02/2020;1000\n01/06/2021;100\n31/12/2024;1200\n");
        scriviFile(lasciata + ".percorso", file.toUtf8());
        {
            TChiudiModale chiudi(premi(risposta));
            finestra->offriRecupero();
            QCOMPARE(chiudi.visti.size(), 1);
            const QString di = file.isEmpty() ? QStringLiteral("di una finestra senza nome")
                                              : "del documento «" + QFileInfo(file).fileName() + "»";
            // The message goes on with the time the data date from, which changes from run to run,
            // so just its beginning is compared.
            QVERIFY2(
                chiudi.testi().front().startsWith("Morvela si è chiuso senza salvare i dati " + di + ", come erano il"),
                qPrintable(chiudi.testi().front()));
        }
        QVERIFY(!QFile::exists(lasciata + ".morvela"));
        if (risposta == "Recupera") {
            QCOMPARE(campi(), (QStringList{"1000", "01/02/2020", "1200", "31/12/2024", "100", "01/06/2021"}));
            QCOMPARE(documenti()->documento(), file);
            QVERIFY(documenti()->daSalvare());
            QCOMPARE(finestra->isWindowModified(), !file.isEmpty());
            // Kept now as this window's own copy, which no other start offers.
            QCOMPARE(copie().size(), 1);
        } else {
            QCOMPARE(documenti()->documento(), QString());
            QVERIFY(copie().isEmpty());
        }
        TChiudiModale chiudi;
        // A second offer in the same window must find nothing: the old copy is gone, and the
        // window's own is in use.
        finestra->offriRecupero();
        QVERIFY(chiudi.visti.isEmpty());
        // Recovering fills the window and does not save: the document on disk keeps its bytes
        // until the user saves.
        if (!file.isEmpty()) QCOMPARE(contenuto(file), QByteArray("01/01/2020;5\n01/01/2021;6\n"));
    }

    void laCopiaSegueIDatiNonSalvati()
    {
        edit("Einiziale")->setText(QStringLiteral("5"));
        // The copy is written after a delay, not at the change, so the test keeps looking for up
        // to four times that delay.
        QTRY_COMPARE_WITH_TIMEOUT(copie().size(), 1, 4 * TRecupero::ritardoMs);
        // Another window does not take the copy of one still open.
        {
            // A second window stands in for another start of the program: the copy belongs to a
            // window still open, so no question may come and, after altra is destroyed, the copy
            // must still be there.
            TFormcalcolo altra(impostazioniItaliane());
            TChiudiModale chiudi;
            altra.offriRecupero();
            QVERIFY(chiudi.visti.isEmpty());
        }
        QCOMPARE(copie().size(), 1);
        // Saved, it is gone at once; changed again, it comes back; closed without saving, gone.
        QVERIFY(documenti()->salvaIn(percorso("conti.morvela")));
        QVERIFY(copie().isEmpty());
        edit("Einiziale")->setText(QStringLiteral("6"));
        QTRY_COMPARE_WITH_TIMEOUT(copie().size(), 1, 4 * TRecupero::ritardoMs);
        TChiudiModale chiudi(premi(QStringLiteral("Non salvare")));
        QVERIFY(finestra->close());
        QVERIFY(copie().isEmpty());
    }

    void iDialoghiPartonoDaiDocumentiPoiDallUltimaCartella()
    {
        const QString documentiDelSistema = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The settings are empty here, so no folder is remembered: the first dialog has to start
        // in the system's documents folder or, where that does not exist, in the home folder.
        const QString primaVolta = QFileInfo(documentiDelSistema).isDir() ? documentiDelSistema : QDir::homePath();
        scriviFile(percorso("scelto.morvela"), "01/01/2020;5\n01/01/2021;6\n");
        QStringList cartelle;
        TChiudiModale chiudi([&](QWidget* modale) {
            auto* dialogo = qobject_cast<QFileDialog*>(modale);
            if (!dialogo) return;
            cartelle << QDir::cleanPath(dialogo->directory().absolutePath());
            // The first dialog picks a file in the test's folder and TChiudiModale accepts it,
            // which is what sets the last folder; the later two are refused, as looking at where
            // they start is enough.
            if (cartelle.size() == 1)
                dialogo->selectFile(percorso("scelto.morvela"));
            else
                dialogo->reject();
        });
        documenti()->apriScegliendo();
        QCOMPARE(documenti()->documento(), percorso("scelto.morvela"));
        finestra->findChild<TImportaMovimenti*>()->importaScegliendo();
        // A new window starts where the last one was left.
        finestra = std::make_unique<TFormcalcolo>(impostazioniItaliane());
        documenti()->salvaConNome();
        // One entry per dialog: open, import, save under a name. The last two start where the file
        // was opened, so the three share one remembered folder, across windows too.
        QCOMPARE(cartelle, (QStringList{QDir::cleanPath(primaVolta), cartella.path(), cartella.path()}));
    }
};

QTEST_MAIN(TestDocumenti)
#include "test_documenti.moc"

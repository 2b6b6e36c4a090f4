// Importing movements from the window: what the dialog shows it detected, a changed choice read
// again, the rows added to or replacing the lists with exact amounts, the order by date, the
// rows refused, pasted rows (tab-separated or an HTML table) and an export dropped on the window.
#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "app/documenti.h"
#include "app/importamovimenti.h"
#include "importa/importa.h"
#include "tests/comune/contrasto.h"
#include "tests/comune/impostazioniitaliane.h"
#include "tests/gui/annunci.h"
#include "tests/gui/chiudimodale.h"
#include "tests/gui/finestradiprova.h"

namespace {

QString fileDiProva(const char* nome)
{
    return QStringLiteral(CARTELLA_ESPORTAZIONI "/") + QString::fromLatin1(nome);
}

std::string byteDi(const char* nome)
{
    QFile file(fileDiProva(nome));
    if (!file.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", nome);
    return file.readAll().toStdString();
}

template <typename T>
T* controllo(QWidget* dialogo, const char* nome)
{
    T* trovato = dialogo->findChild<T*>(QString::fromLatin1(nome));
    if (!trovato) qFatal("no control named %s", nome);
    return trovato;
}

QStringList elenco(const std::vector<std::string>& righe)
{
    QStringList testi;
    for (const std::string& riga : righe) testi << QString::fromStdString(riga);
    return testi;
}

QStringList scartate(QWidget* dialogo)
{
    QStringList testi;
    auto* lista = controllo<QListWidget>(dialogo, "scartate");
    for (int i = 0; i < lista->count(); ++i) testi << lista->item(i)->text();
    return testi;
}

// Chooses the item of a combo box that has this text, as a user picking it.
void scegli(QWidget* dialogo, const char* nome, const QString& testo)
{
    auto* scelta = controllo<QComboBox>(dialogo, nome);
    const int indice = scelta->findText(testo);
    if (indice < 0) qFatal("no item %s in %s", qPrintable(testo), nome);
    scelta->setCurrentIndex(indice);
    Q_EMIT scelta->activated(indice);
}

}  // namespace

class TestImporta : public TFinestraDiProva {
    Q_OBJECT

    TImportaMovimenti* importazione() const { return finestra->findChild<TImportaMovimenti*>(); }

    QTemporaryDir cartella;

    // Runs the dialog from the window, pressing this button of it once it shows.
    void importaPremendo(const std::function<void()>& avvia, const char* pulsante)
    {
        bool visto = false;
        TChiudiModale chiudi([&](QWidget* modale) {
            if (!qobject_cast<TImporta*>(modale)) return;
            visto = true;
            controllo<QPushButton>(modale, pulsante)->click();
        });
        avvia();
        QVERIFY(visto);
    }

private Q_SLOTS:
    // On any screen, at any scale, the main window and the dialog it opens lie inside the
    // screen's free area with the dialog's buttons in sight; ctest runs this on a small screen too.
    void entraNelloSchermo()
    {
        const QRect schermo = finestra->screen()->availableGeometry();
        QVERIFY(QTest::qWaitForWindowExposed(finestra.get()));
        QVERIFY(schermo.contains(finestra->frameGeometry()));
        QRect dialogo;
        QStringList fuori;
        TChiudiModale chiudi([&](QWidget* modale) {
            if (!qobject_cast<TImporta*>(modale)) return;
            dialogo = modale->frameGeometry();
            for (const char* nome : {"aggiungi", "sostituisci", "annulla"}) {
                auto* pulsante = controllo<QPushButton>(modale, nome);
                if (!pulsante->isVisible() ||
                    !modale->rect().contains(QRect(pulsante->mapTo(modale, QPoint()), pulsante->size())))
                    fuori << QString::fromLatin1(nome);
            }
            controllo<QPushButton>(modale, "annulla")->click();
        });
        importazione()->importaFile(fileDiProva("usa.csv"));
        qInfo("the dialog at %d,%d %dx%d on a free area of %dx%d points",
              dialogo.x(),
              dialogo.y(),
              dialogo.width(),
              dialogo.height(),
              schermo.width(),
              schermo.height());
        QVERIFY(schermo.contains(dialogo));
        QCOMPARE(fuori, QStringList());
    }

    void ilDialogoMostraCioCheHaRilevato()
    {
        TImporta dialogo(byteDi("banca-windows1252.csv"), impostazioniItaliane());
        QCOMPARE(controllo<QComboBox>(&dialogo, "codifica")->currentText(), QStringLiteral("Windows-1252"));
        QCOMPARE(controllo<QComboBox>(&dialogo, "separatore")->currentText(), QStringLiteral("punto e virgola"));
        QCOMPARE(controllo<QSpinBox>(&dialogo, "rigaIntestazione")->value(), 5);
        QCOMPARE(controllo<QComboBox>(&dialogo, "colonnaData")->currentText(), QStringLiteral("1: Data operazione"));
        QVERIFY(controllo<QCheckBox>(&dialogo, "dueColonne")->isChecked());
        QCOMPARE(controllo<QComboBox>(&dialogo, "colonnaEntrate")->currentText(), QStringLiteral("4: Entrate"));
        QCOMPARE(controllo<QComboBox>(&dialogo, "colonnaUscite")->currentText(), QStringLiteral("5: Uscite"));
        QVERIFY(!controllo<QComboBox>(&dialogo, "colonnaImporto")->isEnabled());
        // The title block and the totals are skipped, and the note says so.
        const QString note = controllo<QLabel>(&dialogo, "note")->text();
        QVERIFY2(
            note.contains(QStringLiteral("prima della tabella")) && note.contains(QStringLiteral("dopo la tabella")),
            qPrintable(note));
        // Every line of the file is in the preview, the accented text read from Windows-1252.
        const QAbstractItemModel* modello = controllo<QTableView>(&dialogo, "anteprima")->model();
        QCOMPARE(modello->rowCount(), 13);
        QCOMPARE(modello->index(8, 2).data().toString(), QStringLiteral("Riscatto quote (società di gestione)"));
        QCOMPARE(modello->headerData(3, Qt::Horizontal).toString(), QStringLiteral("4 (entrate)"));
        // A cell cut by its narrow column shows its whole text as a tooltip.
        QCOMPARE(modello->index(0, 0).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Estratto conto corrente n. 000123456"));
        // A refused row is listed and marked in the preview with its reason.
        const QStringList rifiutate = scartate(&dialogo);
        QCOMPARE(rifiutate.size(), 2);
        QVERIFY2(rifiutate[0].startsWith(QStringLiteral("Riga 8: data non valida")), qPrintable(rifiutate[0]));
        QVERIFY2(rifiutate[1].startsWith(QStringLiteral("Riga 10: ")), qPrintable(rifiutate[1]));
        QCOMPARE(modello->index(7, 0).data(Qt::ToolTipRole).toString(),
                 rifiutate[0].mid(QStringLiteral("Riga 8: ").size()));
        QCOMPARE(elenco(dialogo.righe().date), QStringList({"02/01/2024", "15/01/2024", "01/03/2024"}));
        QCOMPARE(elenco(dialogo.righe().importi), QStringList({"-1000", "12,5", "1234,56"}));
    }

    // Each change reads the file again with the user's choice.
    void unaSceltaCambiataRilegge()
    {
        TImporta dialogo(byteDi("broker-virgola.csv"), impostazioniItaliane());
        QCOMPARE(elenco(dialogo.righe().importi), QStringList({"-1234,56", "-2000", "15,3", "1000000"}));
        controllo<QCheckBox>(&dialogo, "segnoInvertito")->setChecked(true);
        QCOMPARE(elenco(dialogo.righe().importi), QStringList({"1234,56", "2000", "-15,3", "-1000000"}));

        // Read with the decimal point, the amounts with a comma are refused, each one listed.
        scegli(&dialogo, "formaNumero", QStringLiteral("1,234.56"));
        QCOMPARE(scartate(&dialogo).size(), 5);

        // A separator that cuts no table leaves nothing to import, says why, and the file
        // reads again once the right one is chosen.
        scegli(&dialogo, "separatore", QStringLiteral("barra verticale"));
        QVERIFY(!controllo<QPushButton>(&dialogo, "aggiungi")->isEnabled());
        QVERIFY(!controllo<QPushButton>(&dialogo, "sostituisci")->isEnabled());
        QVERIFY(controllo<QLabel>(&dialogo, "riepilogo")->text().startsWith(QStringLiteral("Nessuna")));
        QCOMPARE(controllo<QTableView>(&dialogo, "anteprima")->model()->rowCount(), 0);
        scegli(&dialogo, "separatore", QStringLiteral("virgola"));
        QVERIFY(controllo<QPushButton>(&dialogo, "aggiungi")->isEnabled());
        QCOMPARE(dialogo.righe().importi.size(), std::size_t{4});

        // One amount column chosen instead of two, and another date column.
        TImporta dareAvere(byteDi("dare-avere.csv"), impostazioniItaliane());
        QCOMPARE(elenco(dareAvere.righe().importi), QStringList({"500", "-200"}));
        QCOMPARE(scartate(&dareAvere), QStringList{"Riga 4: importo sia in entrata sia in uscita"});
        controllo<QCheckBox>(&dareAvere, "dueColonne")->setChecked(false);
        scegli(&dareAvere, "colonnaImporto", QStringLiteral("5: Saldo"));
        QCOMPARE(elenco(dareAvere.righe().importi), QStringList({"500", "300", "310"}));
    }

    // Tab goes from the preview on through every control and round again, Shift+Tab back: the
    // table moves by arrows and keeps no keyboard user inside it.
    void tabNonRestaNellAnteprima()
    {
        TImporta dialogo(byteDi("banca-windows1252.csv"), impostazioniItaliane());
        dialogo.show();
        dialogo.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
        auto* anteprima = controllo<QTableView>(&dialogo, "anteprima");
        anteprima->setFocus();
        QCOMPARE(QApplication::focusWidget(), anteprima);
        // Reached by a key, the row the arrows start from shows.
        QVERIFY(anteprima->selectionModel()->isRowSelected(0));
        for (const Qt::KeyboardModifier verso : {Qt::NoModifier, Qt::ShiftModifier}) {
            QStringList visti;
            do {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, verso);
                visti << QApplication::focusWidget()->objectName();
            } while (QApplication::focusWidget() != anteprima && visti.size() < 50);
            QCOMPARE(visti.last(), QStringLiteral("anteprima"));
            for (const char* nome : {"aggiungi", "sostituisci", "annulla", "codifica"})
                QVERIFY2(visti.contains(QString::fromLatin1(nome)), nome);
        }
    }

    // The preview answers for the reading it showed until its reset begins, whatever comes next:
    // another reading of the same lines, none at all, a reading again.
    void laAnteprimaCambiaSoloAlRiazzeramento()
    {
        TImporta dialogo(byteDi("banca-windows1252.csv"), impostazioniItaliane());
        QAbstractItemModel* modello = controllo<QTableView>(&dialogo, "anteprima")->model();
        QAbstractItemModelTester verifica(modello);
        const auto vista = [modello] {
            QStringList testi{QString::number(modello->rowCount())};
            for (int colonna = 0; colonna < modello->columnCount(); ++colonna)
                testi << modello->headerData(colonna, Qt::Horizontal).toString();
            for (int riga = 0; riga < modello->rowCount(); ++riga)
                for (int colonna = 0; colonna < modello->columnCount(); ++colonna)
                    testi << modello->index(riga, colonna).data().toString()
                          << modello->index(riga, colonna).data(Qt::ToolTipRole).toString();
            return testi;
        };
        QStringList allInizio;
        connect(modello, &QAbstractItemModel::modelAboutToBeReset, &dialogo, [&] { allInizio = vista(); });
        const QList<std::pair<const char*, QString>> scelte{{"codifica", QStringLiteral("UTF-8")},
                                                            {"separatore", QStringLiteral("barra verticale")},
                                                            {"separatore", QStringLiteral("punto e virgola")}};
        for (const auto& [nome, testo] : scelte) {
            const QStringList prima = vista();
            scegli(&dialogo, nome, testo);
            QCOMPARE(allInizio, prima);
            QVERIFY(vista() != prima);
        }
    }

    // The marked rows take their colours from the palette, changed while the dialog is open: a
    // refused row's text reads over its tinted background, and lines outside the table stand
    // back from the rest while still reading as text.
    void leRigheSegnateSiLeggono_data()
    {
        QTest::addColumn<QColor>("testo");
        QTest::addColumn<QColor>("base");
        QTest::newRow("chiara") << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("chiara, testo grigio") << QColor(90, 90, 90) << QColor(Qt::white);
        QTest::newRow("scura") << QColor(220, 220, 220) << QColor(30, 30, 30);
        QTest::newRow("scura, testo tenue") << QColor(180, 180, 180) << QColor(45, 45, 45);
    }
    void leRigheSegnateSiLeggono()
    {
        QFETCH(QColor, testo);
        QFETCH(QColor, base);
        TImporta dialogo(byteDi("banca-windows1252.csv"), impostazioniItaliane());
        QPalette tavolozza = dialogo.palette();
        tavolozza.setColor(QPalette::Text, testo);
        tavolozza.setColor(QPalette::Base, base);
        dialogo.setPalette(tavolozza);
        const QAbstractItemModel* modello = controllo<QTableView>(&dialogo, "anteprima")->model();
        // Line 8 is refused, line 1 a title before the table.
        const QColor sfondo = modello->index(7, 0).data(Qt::BackgroundRole).value<QBrush>().color();
        QVERIFY2(sfondo != base && sfondo.red() > sfondo.green(), qPrintable(sfondo.name()));
        QCOMPARE_GE(contrasto(testo.rgb(), sfondo.rgb()), 4.5);
        const QColor saltata = modello->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color();
        QCOMPARE_LT(contrasto(saltata.rgb(), base.rgb()), contrasto(testo.rgb(), base.rgb()));
        QCOMPARE_GE(contrasto(saltata.rgb(), base.rgb()), 4.5);
    }

    // What the colours show is also said: a screen reader names the preview and the refused
    // rows' list by their captions and reads each cell of a marked row with what the row is,
    // and a refused row is marked at its head.
    void leRigheSegnateSiDiconoAParole()
    {
        QAccessible::setActive(true);
        TImporta dialogo(byteDi("banca-windows1252.csv"), impostazioniItaliane());
        auto* anteprima = controllo<QTableView>(&dialogo, "anteprima");
        QCOMPARE(QAccessible::queryAccessibleInterface(anteprima)->text(QAccessible::Name),
                 QStringLiteral("Anteprima del file"));
        QCOMPARE(QAccessible::queryAccessibleInterface(controllo<QListWidget>(&dialogo, "scartate"))
                     ->text(QAccessible::Name),
                 QStringLiteral("Righe scartate"));
        QAccessibleTableInterface* tabella = QAccessible::queryAccessibleInterface(anteprima)->tableInterface();
        QVERIFY(tabella);
        const auto descrizione = [tabella](int riga, int colonna) {
            return tabella->cellAt(riga, colonna)->text(QAccessible::Description);
        };
        // Line 1 is a title before the table, line 5 the header, line 8 refused, line 6 read.
        QCOMPARE(descrizione(0, 0), QStringLiteral("Riga non importata"));
        QCOMPARE(descrizione(4, 1), QStringLiteral("Riga d’intestazione"));
        QVERIFY2(descrizione(7, 2).startsWith(QStringLiteral("Riga scartata: ")), qPrintable(descrizione(7, 2)));
        QCOMPARE(descrizione(5, 0), QString());
        const QAbstractItemModel* modello = anteprima->model();
        QVERIFY(!modello->headerData(7, Qt::Vertical, Qt::DecorationRole).value<QIcon>().isNull());
        QVERIFY(modello->headerData(5, Qt::Vertical, Qt::DecorationRole).isNull());
    }

    void aggiungeOSostituisceNelleListe_data()
    {
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<QStringList>("importi");
        QTest::addColumn<QStringList>("date");
        // The lists already hold a movement, and their lengths differ: new rows still pair up.
        QTest::newRow("aggiungi")
            << "aggiungi" << QStringList{"100", "", "1234,56", "-500", "-2,5", "10000"}
            << QStringList{"01/01/2023", "02/02/2023", "15/01/2024", "01/02/2024", "29/02/2024", "05/03/2024"};
        QTest::newRow("sostituisci") << "sostituisci" << QStringList{"1234,56", "-500", "-2,5", "10000"}
                                     << QStringList{"15/01/2024", "01/02/2024", "29/02/2024", "05/03/2024"};
    }
    void aggiungeOSostituisceNelleListe()
    {
        QFETCH(QString, pulsante);
        QFETCH(QStringList, importi);
        QFETCH(QStringList, date);
        memo("Mmovimento")->setPlainText(QStringLiteral("100"));
        memo("Mdata")->setPlainText(QStringLiteral("01/01/2023\n02/02/2023\n\n"));
        // An edit of the lists like typing: the open document has changed.
        QVERIFY(finestra->findChild<TDocumenti*>()->salvaIn(cartella.filePath(QStringLiteral("conti.morvela"))));
        importaPremendo([this] { importazione()->importaFile(fileDiProva("usa.csv")); }, qPrintable(pulsante));
        QCOMPARE(righe("Mmovimento"), importi);
        QCOMPARE(righe("Mdata"), date);
        QVERIFY(finestra->isWindowModified());
        // Said to a screen reader, which sees the lists change nowhere near the focus.
        QCOMPARE(ultimoAnnuncio(finestra.get()), QStringLiteral("Movimenti importati: 4"));
    }

    // The export's descriptions go into the saved document beside their movements, and stay
    // through opening it and saving it again.
    void leDescrizioniVannoNelDocumento()
    {
        importaPremendo([this] { importazione()->importaFile(fileDiProva("usa.csv")); }, "sostituisci");
        data("Edatai")->impostaTesto(QStringLiteral("01/01/2024"));
        edit("Einiziale")->setText(QStringLiteral("1000"));
        data("Edataf")->impostaTesto(QStringLiteral("31/12/2024"));
        edit("Efinale")->setText(QStringLiteral("12000"));
        auto* documenti = finestra->findChild<TDocumenti*>();
        const QString percorso = cartella.filePath(QStringLiteral("importato.morvela"));
        const QByteArray atteso =
            "#morvela;documento;2\n"
            "iniziale;2024-01-01;1000.0000\n"
            "movimento;2024-01-15;1234.5600;Opening deposit\n"
            "movimento;2024-02-01;-500.0000;Monthly plan\n"
            "movimento;2024-02-29;-2.5000;Fee\n"
            "movimento;2024-03-05;10000.0000;Transfer in\n"
            "finale;2024-12-31;12000.0000\n";
        QVERIFY(documenti->salvaIn(percorso));
        QFile scritto(percorso);
        QVERIFY(scritto.open(QIODevice::ReadOnly));
        QCOMPARE(scritto.readAll(), atteso);
        scritto.close();

        w<QPushButton>("BitBtn1")->click();
        QVERIFY(documenti->apri(percorso));
        QVERIFY(documenti->salvaIn(percorso));
        QVERIFY(scritto.open(QIODevice::ReadOnly));
        QCOMPARE(scritto.readAll(), atteso);
    }

    // Rows copied from a spreadsheet come as tab-separated text, from a web page as an HTML
    // table; both open the dialog, and the rows can be put in date order.
    void incollaRigheCopiate_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QStringList>("anteprima");
        const QString tsv = QStringLiteral("Data\tImporto\n15/03/2024\t-1.234,56\n01/02/2024\t100\n");
        const QStringList celle{"Data|Importo", "15/03/2024|-1.234,56", "01/02/2024|100"};
        QTest::newRow("tabulazioni") << QString() << tsv << celle;
        QTest::newRow("tabella html") << QStringLiteral(
                                             "<html><body><p>Movimenti</p><table><tr><th>Data</th><th>Importo</th></tr>"
                                             "<tr><td>15/03/2024</td><td>-1.234,56</td></tr>"
                                             "<tr><td>01/02/2024</td><td><b>100</b></td></tr></table></body></html>")
                                      << QStringLiteral("Movimenti Data Importo 15/03/2024 -1.234,56 01/02/2024 100")
                                      << celle;
    }
    void incollaRigheCopiate()
    {
        QFETCH(QString, html);
        QFETCH(QString, testo);
        QFETCH(QStringList, anteprima);
        QMimeData dati;
        if (!html.isEmpty()) dati.setHtml(html);
        dati.setText(testo);
        QStringList vista;
        bool ordinato = false;
        TChiudiModale chiudi([&](QWidget* modale) {
            if (!qobject_cast<TImporta*>(modale)) return;
            QCOMPARE(controllo<QLabel>(modale, "etichettaAnteprima")->text(),
                     QStringLiteral("&Anteprima delle righe incollate:"));
            const QAbstractItemModel* modello = controllo<QTableView>(modale, "anteprima")->model();
            for (int riga = 0; riga < modello->rowCount(); ++riga)
                vista << modello->index(riga, 0).data().toString() + '|' + modello->index(riga, 1).data().toString();
            controllo<QCheckBox>(modale, "ordinaPerData")->setChecked(true);
            ordinato = true;
            controllo<QPushButton>(modale, "sostituisci")->click();
        });
        importazione()->incolla(&dati);
        QVERIFY(ordinato);
        QCOMPARE(vista, anteprima);
        QCOMPARE(righe("Mdata"), QStringList({"01/02/2024", "15/03/2024"}));
        QCOMPARE(righe("Mmovimento"), QStringList({"100", "-1234,56"}));
        QCOMPARE(ultimoAnnuncio(finestra.get()), QStringLiteral("Movimenti incollati: 2"));
    }

    // The shortcut works from inside a list, where the list's own keys could take it.
    void ctrlMaiuscVIncollaDagliAppunti()
    {
        QApplication::clipboard()->setText(QStringLiteral("15/01/2024\t1000"));
        memo("Mdata")->setFocus();
        importaPremendo([this] { QTest::keyClick(memo("Mdata"), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier); },
                        "aggiungi");
        QCOMPARE(righe("Mdata"), QStringList{"15/01/2024"});
        QCOMPARE(righe("Mmovimento"), QStringList{"1000"});
    }

    // Nothing to show opens no dialog: the reason is said instead.
    void senzaNullaDaImportareLoDice()
    {
        QMimeData vuoti;
        vuoti.setText(QStringLiteral("  \n"));
        TChiudiModale chiudi;
        importazione()->incolla(&vuoti);
        importazione()->importaFile(cartella.filePath(QStringLiteral("assente.csv")));
        QCOMPARE(chiudi.testi().size(), 2);
        QCOMPARE(chiudi.testi()[0], QStringLiteral("Negli appunti non ci sono righe da incollare."));
        QCOMPARE(chiudi.testi()[1], QStringLiteral("assente.csv: il file non esiste."));
        QCOMPARE(chiudi.visti.size(), 2);
    }

    // A file dropped on the window that is not a document (named .csv, or one the document
    // reader refuses) opens the import dialog, where Annulla leaves the lists as they were; a
    // document, whatever its extension, still opens as one.
    void unEstrattoLasciatoCadereSiImporta_data()
    {
        QTest::addColumn<QString>("percorso");
        QTest::addColumn<bool>("importa");
        QTest::newRow("csv") << fileDiProva("usa.csv") << true;
        QTest::newRow("testo che non è un documento") << fileDiProva("deposito-valute.txt") << true;
        QTest::newRow("documento in testo") << cartella.filePath(QStringLiteral("conti.txt")) << false;
    }
    void unEstrattoLasciatoCadereSiImporta()
    {
        QFETCH(QString, percorso);
        QFETCH(bool, importa);
        {
            QFile documento(cartella.filePath(QStringLiteral("conti.txt")));
            QVERIFY(documento.open(QIODevice::WriteOnly));
            documento.write("01/01/2020;1000\n01/06/2021;100\n31/12/2024;1300\n");
        }
        memo("Mdata")->setPlainText(QStringLiteral("01/01/2023"));
        QMimeData dati;
        dati.setUrls({QUrl::fromLocalFile(percorso)});
        QWidget* bersaglio = memo("Mdata")->viewport();
        QDragEnterEvent entra(QPoint(5, 5), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bersaglio, &entra);
        QVERIFY(entra.isAccepted());
        QDropEvent lascia(QPointF(5, 5), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QStringList titoli;
        TChiudiModale chiudi([&](QWidget* modale) {
            titoli << modale->windowTitle();
            if (qobject_cast<TImporta*>(modale)) controllo<QPushButton>(modale, "annulla")->click();
            // The list typed in this untitled window is let go for the document.
            if (auto* domanda = qobject_cast<QMessageBox*>(modale))
                for (QAbstractButton* pulsante : domanda->buttons())
                    if (pulsante->text() == QStringLiteral("Non salvare")) pulsante->click();
        });
        QApplication::sendEvent(bersaglio, &lascia);
        if (importa) {
            QCOMPARE(titoli, QStringList{"Importa movimenti"});
            QCOMPARE(righe("Mdata"), QStringList{"01/01/2023"});
            QVERIFY(finestra->findChild<TDocumenti*>()->documento().isEmpty());
        } else {
            QCOMPARE(titoli, QStringList{"Morvela"});
            QCOMPARE(finestra->findChild<TDocumenti*>()->documento(), percorso);
            QCOMPARE(righe("Mdata"), QStringList{"01/06/2021"});
        }
    }
};

QTEST_MAIN(TestImporta)
#include "test_importa.moc"

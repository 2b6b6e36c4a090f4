// What the breakdown's save buttons write and say: the extension a bare name takes from the kind
// chosen, the reasons of a failed save and the standard dialogs, all in Italian.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/avvio.h"
#include "calcolo/dettaglio.h"
#include "dettaglio/dettaglio.h"
#include "dettaglio/separatorecsv.h"
#include "tests/comune/impostazioniitaliane.h"
#include "tests/core/campidi.h"
#include "tests/gui/annunci.h"
#include "tests/gui/chiudimodale.h"
#include "tests/gui/tipofile.h"

#ifdef Q_OS_UNIX
#include "tests/gui/limitedimensione.h"
#endif

class TestEsportazione : public QObject {
    Q_OBJECT

    std::unique_ptr<TDettaglio> finestra;

    // Clicks a save button and answers its dialog as a user would: the kind of file picked from
    // the list, then the name typed. Returns the text of the question about replacing a file,
    // answered Sì, if one was asked.
    QString salva(const char* pulsante, int tipo, const QString& percorso) const
    {
        // The question opens inside the dialog's own accept, so a timer of its own answers it.
        QString domanda;
        QTimer rispondi;
        connect(&rispondi, &QTimer::timeout, [&] {
            if (auto* scatola = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                domanda = scatola->text();
                scatola->button(QMessageBox::Yes)->click();
            }
        });
        rispondi.start(5);
        TChiudiModale chiudi([&](QWidget* modale) {
            if (auto* dialogo = qobject_cast<QFileDialog*>(modale)) {
                scegliTipo(*dialogo, tipo);
                dialogo->selectFile(percorso);
                // As some window managers give the window back: another control focused.
                finestra->findChild<QWidget*>(QStringLiteral("BChiudi"))->setFocus();
            }
        });
        QTest::mouseClick(finestra->findChild<QPushButton*>(pulsante), Qt::LeftButton);
        return domanda;
    }

    static QStringList fileIn(const QTemporaryDir& cartella)
    {
        return QDir(cartella.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

private Q_SLOTS:
    void initTestCase()
    {
        caricaTraduzioniQt(*QCoreApplication::instance());
        // The dialogs remember their folder in the settings: the test's own, not the user's.
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        finestra = std::make_unique<TDettaglio>();
        const auto campi = morvela::campiDi("100", "01/01/2025", "160", "01/01/2026", {"50"}, {"02/07/2025"});
        finestra->imposta(morvela::calcolaDettaglio(campi, impostazioniItaliane()), impostazioniItaliane());
        finestra->mostra();
        QVERIFY(QTest::qWaitForWindowExposed(finestra.get()));
    }

    void cleanup() { finestra.reset(); }

    void estensioneDalTipoScelto_data()
    {
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("salvato");
        QTest::newRow("CSV senza estensione") << "BSalvaCsv" << 0 << "conti"
                                              << "conti.csv";
        QTest::newRow("PDF senza estensione") << "BSalvaPdf" << 0 << "conti"
                                              << "conti.pdf";
        QTest::newRow("tutti i file: il nome com'è") << "BSalvaCsv" << 1 << "conti"
                                                     << "conti";
        QTest::newRow("un'altra estensione resta") << "BSalvaCsv" << 0 << "conti.txt"
                                                   << "conti.txt";
    }

    void estensioneDalTipoScelto()
    {
        QFETCH(QString, pulsante);
        QFETCH(int, tipo);
        QFETCH(QString, nome);
        QFETCH(QString, salvato);
        QTemporaryDir cartella;
        salva(qPrintable(pulsante), tipo, cartella.filePath(nome));
        QCOMPARE(fileIn(cartella), QStringList{salvato});
        QVERIFY(QFileInfo(cartella.filePath(salvato)).size() > 0);
        // Said to a screen reader, and the keys go back to the button that asked.
        QCOMPARE(ultimoAnnuncio(finestra.get()), QStringLiteral("Salvato in «%1»").arg(salvato));
        QTRY_COMPARE(QApplication::focusWidget(), finestra->findChild<QWidget*>(pulsante));
    }

    // Copying leaves nothing to see where the focus is: it is said.
    void copiaSiAnnuncia()
    {
        finestra->BCopiaClick();
        QCOMPARE(ultimoAnnuncio(finestra.get()), QStringLiteral("Dettaglio copiato negli appunti"));
    }

    // The bare name means the file with the extension, so that file is the one the dialog asks
    // about before replacing it, and in Italian.
    void sostituireUnFileSiChiedeInItaliano()
    {
        QTemporaryDir cartella;
        QFile esistente(cartella.filePath("conti.csv"));
        QVERIFY(esistente.open(QIODevice::WriteOnly));
        esistente.write("vecchio");
        esistente.close();
        const QString domanda = salva("BSalvaCsv", 0, cartella.filePath("conti"));
        QVERIFY2(domanda.contains(QString::fromUtf8("esiste già")), qPrintable(domanda));
        QCOMPARE(fileIn(cartella), QStringList{"conti.csv"});
        QVERIFY(QFileInfo(cartella.filePath("conti.csv")).size() > 100);
    }

    void dialogoDelFileInItaliano()
    {
        QString annulla, titolo;
        TChiudiModale chiudi([&](QWidget* modale) {
            if (auto* dialogo = qobject_cast<QFileDialog*>(modale)) {
                titolo = dialogo->windowTitle();
                annulla = dialogo->labelText(QFileDialog::Reject);
                dialogo->reject();
            }
        });
        QTest::mouseClick(finestra->findChild<QPushButton*>("BSalvaPdf"), Qt::LeftButton);
        QCOMPARE(titolo, "Salva il dettaglio in PDF");
        QCOMPARE(annulla, "Annulla");
    }

    void motivoDelFallimentoInItaliano_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("cartella che non c'è") << false << "manca/dettaglio.csv"
                                              << "la cartella non esiste";
        QTest::newRow("sopra una cartella")
            << true << "cartella" << QString::fromUtf8("il nome è quello di una cartella");
        QTest::newRow("dentro un file") << false << "file/dettaglio.csv"
                                        << "una parte del percorso non è una cartella";
#ifdef Q_OS_UNIX
        // Stopped midway, as on a full disk: the cut file must not take the name, whether the
        // write fails while the file is composed or only when it is flushed at the end.
        QTest::newRow("PDF fermato a metà") << true << "limite.pdf"
                                            << "il file è troppo grande per quel disco";
        QTest::newRow("CSV fermato alla fine") << false << "limite.csv"
                                               << "il file è troppo grande per quel disco";
#endif
    }

    void motivoDelFallimentoInItaliano()
    {
        QFETCH(bool, pdf);
        QFETCH(QString, nome);
        QFETCH(QString, motivo);
        QTemporaryDir cartella;
        QVERIFY(QDir(cartella.path()).mkdir("cartella"));
        QFile file(cartella.filePath("file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString percorso = cartella.filePath(nome);
        TChiudiModale chiudi;
        {
#ifdef Q_OS_UNIX
            LimiteDimensione limite(nome.startsWith("limite") ? 256 : RLIM_INFINITY);
#endif
            QVERIFY(!(pdf ? finestra->salvaPdf(percorso) : finestra->salvaCsv(percorso)));
        }
        QVERIFY(!QFile::exists(percorso) || QFileInfo(percorso).isDir());
        QCOMPARE(ultimoAnnuncio(finestra.get()), QString());
        QCOMPARE(chiudi.testi(),
                 QStringList{QString::fromUtf8("Il file \"%1\" non è stato salvato: %2.\n\nIl dettaglio resta aperto: "
                                               "si può salvarlo altrove.")
                                 .arg(QDir::toNativeSeparators(percorso), motivo)});
    }

    // A list separator setting gives the CSV's separator where a spreadsheet can split on it.
    void separatoreDalleImpostazioni_data()
    {
        QTest::addColumn<QString>("elenco");
        QTest::addColumn<char>("separatore");
        QTest::newRow("virgola, come negli Stati Uniti") << "," << ',';
        QTest::newRow("punto e virgola, come in Italia") << ";" << ';';
        QTest::newRow("tabulazione") << "\t" << '\t';
        QTest::newRow("barra verticale") << "|" << '|';
        QTest::newRow("nessuna impostazione") << "" << ';';
        QTest::newRow("due segni") << ",;" << ';';
        QTest::newRow("una virgoletta") << "\"" << ';';
        QTest::newRow("una lettera") << "a" << ';';
        QTest::newRow("una cifra") << "7" << ';';
        QTest::newRow("uno spazio") << " " << ';';
        QTest::newRow("un a capo") << "\n" << ';';
        QTest::newRow("virgola araba") << QString(QChar(0x060C)) << ';';
    }
    void separatoreDalleImpostazioni()
    {
        QFETCH(QString, elenco);
        QFETCH(char, separatore);
        QCOMPARE(separatoreCsvDa(elenco), separatore);
    }

    // The saved file follows the system: on Windows with American regional settings, where the
    // tests run, the list separator is the comma; other systems have no setting.
    void ilCsvSegueIlSistema()
    {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath("dettaglio.csv");
        QVERIFY(finestra->salvaCsv(percorso));
        QFile file(percorso);
        QVERIFY(file.open(QIODevice::ReadOnly));
#ifdef Q_OS_WIN
        const QByteArray atteso = "Versamento iniziale,100\n";
#else
        const QByteArray atteso = "Versamento iniziale;100\n";
#endif
        QVERIFY2(file.readAll().contains(atteso), atteso.constData());
    }
};

QTEST_MAIN(TestEsportazione)
#include "test_esportazione.moc"

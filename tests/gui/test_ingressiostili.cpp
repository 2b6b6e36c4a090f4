// Hostile input through the main window: texts of 100,000 characters, 100,000 pasted lines,
// Windows line ends, foreign digits, NUL and control characters, direction marks, emoji, amounts
// and dates at their limits. Each case must end in results or in the calculation's own message,
// and the window must hand the calculation exactly the texts the user sees. Italian settings.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>

#include "app/campodata.h"
#include "app/formcalcolo.h"
#include "app/memo.h"
#include "calcolo/calcolo.h"
#include "localeqt/impostazionilocali.h"
#include "tests/comune/incolla.h"
#include "tests/gui/chiudimodale.h"
#include "tests/gui/finestradiprova.h"

namespace {

constexpr int centomila = 100000;

QString zeriPoi(const QString& coda)
{
    return QString(centomila - coda.size(), u'0') + coda;
}

QString importoNonValido(const QString& testo)
{
    return "'" + testo + "' is not a valid floating point value.";
}

QString dataNonValida(const QString& testo)
{
    return "'" + testo + "' is not a valid date and time.";
}

std::vector<std::string> inStd(const QStringList& righe)
{
    std::vector<std::string> risultato;
    for (const QString& riga : righe) risultato.push_back(riga.toStdString());
    return risultato;
}

// The texts of the main fields and of the two lists, as the user leaves them in the window.
struct Ingressi {
    QString Einiziale = "100";
    QString Edatai = "01/01/2025";
    QString Efinale = "110";
    QString Edataf = "01/01/2026";
    QStringList Mmovimento;
    QStringList Mdata;
};

// What the calculation alone makes of the same texts: the three labels, or the message the box
// shows. For the window and the calculation to agree on lists too long to work out by hand.
QStringList dalNucleo(const Ingressi& ingressi)
{
    morvela::Campi campi;
    campi.Einiziale = ingressi.Einiziale.toStdString();
    campi.Edatai = ingressi.Edatai.toStdString();
    campi.Efinale = ingressi.Efinale.toStdString();
    campi.Edataf = ingressi.Edataf.toStdString();
    campi.Mmovimento = inStd(ingressi.Mmovimento);
    campi.Mdata = inStd(ingressi.Mdata);
    try {
        morvela::Calcolo(impostazioniItaliane()).bcalcolaClick(campi);
    } catch (const morvela::Errore& errore) {
        return {QString::fromStdString(errore.messaggio()) + "."};
    }
    return {QString::fromStdString(campi.Label5),
            QString::fromStdString(campi.Label7),
            QString::fromStdString(campi.Label8)};
}

Ingressi conMovimento(const QString& importo, const QString& data)
{
    Ingressi ingressi;
    ingressi.Efinale = "160";
    ingressi.Mmovimento = QStringList{importo};
    ingressi.Mdata = QStringList{data};
    return ingressi;
}

}  // namespace

Q_DECLARE_METATYPE(Ingressi)

class TestIngressiOstili : public TFinestraDiProva {
    Q_OBJECT

    void scrivi(const Ingressi& ingressi) const
    {
        w<QLineEdit>("Einiziale")->setText(ingressi.Einiziale);
        w<TCampoData>("Edatai")->impostaTesto(ingressi.Edatai);
        w<QLineEdit>("Efinale")->setText(ingressi.Efinale);
        w<TCampoData>("Edataf")->impostaTesto(ingressi.Edataf);
        incolla(memo("Mmovimento"), ingressi.Mmovimento.join("\r\n"));
        incolla(memo("Mdata"), ingressi.Mdata.join("\r\n"));
    }

    // Calcola through the window: the labels, or the text of every box it showed.
    QStringList calcola() const
    {
        TChiudiModale chiudi;
        finestra->bcalcolaClick();
        return chiudi.visti.isEmpty() ? etichette() : chiudi.testi();
    }

private Q_SLOTS:
    // Each field holds the text pasted into it whole, however long, and the calculation reads
    // all of it: a value padded with zeros is still that value.
    void testoDiCentomilaCaratteri_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QStringList>("atteso");
        // 100 on 01/01/2025, 50 more on 02/07/2025, 160 on 01/01/2026.
        const QStringList conCinquanta{"7,99561840111619", "7,99561883899233", "7,99561840111618"};
        const QString lettere(centomila, u'x');
        const QString cifre(centomila, u'9');
        QTest::newRow("Einiziale zeri poi 100") << "Einiziale" << zeriPoi("100") << conCinquanta;
        QTest::newRow("Einiziale lettere") << "Einiziale" << lettere << QStringList{importoNonValido(lettere)};
        QTest::newRow("Efinale zeri poi 160") << "Efinale" << zeriPoi("160") << conCinquanta;
        QTest::newRow("Efinale cifre oltre il limite") << "Efinale" << cifre << QStringList{importoNonValido(cifre)};
        QTest::newRow("Mmovimento zeri poi 50") << "Mmovimento" << zeriPoi("50") << conCinquanta;
        QTest::newRow("Mmovimento lettere") << "Mmovimento" << lettere << QStringList{importoNonValido(lettere)};
        // Digits are read while the number is below 1000: the zeros in front change nothing.
        QTest::newRow("Mdata zeri poi la data") << "Mdata" << zeriPoi("02/07/2025") << conCinquanta;
        QTest::newRow("Mdata lettere") << "Mdata" << lettere << QStringList{dataNonValida(lettere)};
    }

    void testoDiCentomilaCaratteri()
    {
        QFETCH(QString, campo);
        QFETCH(QString, testo);
        QFETCH(QStringList, atteso);
        scrivi(conMovimento("50", "02/07/2025"));
        incolla(w(campo), testo);
        if (auto* lista = qobject_cast<TMemo*>(w(campo)))
            QCOMPARE(lista->righe().size(), std::size_t{1});
        else
            QCOMPARE(w<QLineEdit>(campo)->text().size(), testo.size());
        QCOMPARE(calcola(), atteso);
    }

    // A line of 100,000 digits wraps anywhere, which Qt lays out in linear time; once it is gone
    // a date with its time breaks at the blank again.
    void rigaLungaAndataACapo()
    {
        TMemo* lista = memo("Mdata");
        incolla(lista, QString(centomila, u'7'));
        QCOMPARE(lista->wordWrapMode(), QTextOption::WrapAnywhere);
        incolla(lista, "02/07/2025 12:00:00");
        QCOMPARE(lista->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        QTest::qWait(20);
        const QTextBlock riga = lista->document()->firstBlock();
        QCOMPARE_GT(riga.layout()->lineCount(), 1);
        QCOMPARE(riga.text().left(riga.layout()->lineAt(0).textLength()), QStringLiteral("02/07/2025 "));
    }

    void inserisciTestoDiCentomilaCaratteri_data()
    {
        QTest::addColumn<QString>("importo");
        QTest::addColumn<QStringList>("messaggi");
        QTest::addColumn<QStringList>("righeImporti");
        QTest::newRow("zeri poi 50") << zeriPoi("50") << QStringList{} << QStringList{"20", "50"};
        const QString lettere(centomila, u'x');
        QTest::newRow("lettere") << lettere << QStringList{importoNonValido(lettere)} << QStringList{"20"};
    }

    void inserisciTestoDiCentomilaCaratteri()
    {
        QFETCH(QString, importo);
        QFETCH(QStringList, messaggi);
        QFETCH(QStringList, righeImporti);
        scrivi(conMovimento("20", "01/03/2025"));
        incolla(w("Emovimento"), importo);
        w<TCampoData>("Emovimentodata")->impostaTesto("02/07/2025");
        TChiudiModale chiudi;
        finestra->BInserisciClick();
        QCOMPARE(chiudi.testi(), messaggi);
        QCOMPARE(righe("Mmovimento"), righeImporti);
    }

    // A date field keeps its ten positions whatever is pasted or typed into it; only the digits 0
    // to 9 fill them, and a paste or key bringing any other kind of number is refused whole.
    void campoDataIncollato_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("digitato");
        QTest::addColumn<QString>("letto");
        const QString prima = "05/05/2025";
        QTest::newRow("centomila cifre") << QString(centomila, u'1') << false << "11/11/1111";
        QTest::newRow("cifre arabo-indiane") << QString::fromUtf8("٠١/٠٣/٢٠٢٥") << false << prima;
        QTest::newRow("cifre a larghezza piena") << QString::fromUtf8("０１/０３/２０２５") << false << prima;
        QTest::newRow("una cifra in apice fra le altre") << QString::fromUtf8("01/03/2²25") << false << prima;
        QTest::newRow("cifra arabo-indiana digitata") << QString::fromUtf8("٢") << true << prima;
        QTest::newRow("cifra a larghezza piena digitata") << QString::fromUtf8("２") << true << prima;
        // The mask skips a position for each character it cannot place.
        QTest::newRow("NUL e controlli") << QString::fromUtf8("0\0001\x1b/03/\t2025", 14) << false << "0 /1 /0320";
        QTest::newRow("marca destra-sinistra ed emoji")
            << QString::fromUtf8("\u200F01/03/2025💶") << false << "01/03/2025";
    }

    void campoDataIncollato()
    {
        QFETCH(QString, testo);
        QFETCH(bool, digitato);
        QFETCH(QString, letto);
        auto* campo = w<TCampoData>("Edataf");
        campo->impostaTesto("05/05/2025");
        if (digitato) {
            campo->setFocus(Qt::OtherFocusReason);
            campo->setCursorPosition(0);
            QKeyEvent tasto(QEvent::KeyPress, 0, Qt::NoModifier, testo);
            QApplication::sendEvent(campo, &tasto);
        } else {
            incolla(campo, testo);
        }
        QCOMPARE(campo->testo(), letto);
    }

    // Characters that look like digits or blanks, or that cannot be seen, are not digits or
    // blanks to the calculation: the message quotes the text exactly, NUL included.
    void caratteriOstili_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("messaggio");
        const auto importo = [](const char* nome, const char* campo, const QString& testo) {
            QTest::newRow(nome) << campo << testo << importoNonValido(testo);
        };
        const auto data = [](const char* nome, const QString& testo) {
            QTest::newRow(nome) << "Mdata" << testo << dataNonValida(testo);
        };
        importo("Einiziale cifre arabo-indiane", "Einiziale", QString::fromUtf8("١٠٠"));
        importo("Efinale cifre a larghezza piena", "Efinale", QString::fromUtf8("１１０"));
        importo("Einiziale NUL in mezzo", "Einiziale", QString::fromUtf8("10\0000", 4));
        importo("Efinale tabulazione davanti", "Efinale", "\t110");
        importo("Einiziale marca destra-sinistra", "Einiziale", QString::fromUtf8("\u200F100"));
        importo("Efinale emoji", "Efinale", QString::fromUtf8("110💶"));
        importo("Einiziale spazio indivisibile", "Einiziale", QString::fromUtf8("100\u00A0"));
        importo("Mmovimento spazio indivisibile in coda", "Mmovimento", QString::fromUtf8("50\u00A0"));
        importo("Mmovimento spazio indivisibile davanti", "Mmovimento", QString::fromUtf8("\u00A050"));
        importo("Mmovimento cifre arabo-indiane", "Mmovimento", QString::fromUtf8("٥٠"));
        importo("Mmovimento NUL in mezzo", "Mmovimento", QString::fromUtf8("5\0000", 3));
        importo("Mmovimento escape davanti",
                "Mmovimento",
                "\x1b"
                "50");
        importo("Mmovimento marca sinistra-destra", "Mmovimento", QString::fromUtf8("50\u200E"));
        data("Mdata cifre a larghezza piena", QString::fromUtf8("０２/07/2025"));
        data("Mdata spazio indivisibile", QString::fromUtf8("02/07/2025\u00A0"));
        data("Mdata NUL in coda", QString::fromUtf8("02/07/2025\0", 11));
        data("Mdata marca destra-sinistra", QString::fromUtf8("02/07/2025\u200F"));
        data("Mdata emoji", QString::fromUtf8("02/07/2025 🕛"));
    }

    void caratteriOstili()
    {
        QFETCH(QString, campo);
        QFETCH(QString, testo);
        QFETCH(QString, messaggio);
        scrivi(conMovimento("50", "02/07/2025"));
        incolla(w(campo), testo);
        QCOMPARE(calcola(), QStringList{messaggio});
    }

    void inserisciConNUL()
    {
        const QString importo = QString::fromUtf8("5\0000", 3);
        incolla(w("Emovimento"), importo);
        w<TCampoData>("Edatai")->impostaTesto("01/01/2025");
        w<TCampoData>("Emovimentodata")->impostaTesto("02/07/2025");
        TChiudiModale chiudi;
        finestra->BInserisciClick();
        QCOMPARE(chiudi.testi(), QStringList{importoNonValido(importo)});
        QCOMPARE(righe("Mmovimento"), QStringList{});
    }

    // Text pasted from another program reads as the lines the list draws: "\r\n", "\n" and "\r"
    // end a line, and so does the Unicode line separator; nothing else is changed.
    void righeIncollateComeSiVedono_data()
    {
        QTest::addColumn<QString>("incollato");
        QTest::addColumn<QStringList>("attese");
        QTest::newRow("fine riga Windows") << "100\r\n-20\r\n30" << QStringList{"100", "-20", "30"};
        QTest::newRow("fine riga Windows in coda") << "100\r\n-20\r\n" << QStringList{"100", "-20"};
        QTest::newRow("riga vuota fra fine riga Windows") << "100\r\n\r\n30" << QStringList{"100", "", "30"};
        QTest::newRow("solo ritorno carrello") << "100\r-20\r" << QStringList{"100", "-20"};
        QTest::newRow("ritorno carrello poi a capo Unix") << "100\r\r\n30" << QStringList{"100", "", "30"};
        QTest::newRow("separatore di riga") << QString::fromUtf8("100\u2028-20") << QStringList{"100", "-20"};
        QTest::newRow("separatore di riga in coda") << QString::fromUtf8("100\u2028") << QStringList{"100"};
        QTest::newRow("separatore di paragrafo") << QString::fromUtf8("100\u2029-20") << QStringList{"100", "-20"};
        QTest::newRow("spazio indivisibile conservato")
            << QString::fromUtf8("1\u00A0000") << QStringList{QString::fromUtf8("1\u00A0000")};
        QTest::newRow("tabulazione conservata") << "\t100\r\n" << QStringList{"\t100"};
    }

    void righeIncollateComeSiVedono()
    {
        QFETCH(QString, incollato);
        QFETCH(QStringList, attese);
        // Wide enough that no line wraps: every line drawn is a line typed.
        TMemo lista;
        lista.resize(2000, 305);
        lista.show();
        incolla(&lista, incollato);
        QStringList lette;
        for (const std::string& riga : lista.righe()) lette.append(QString::fromStdString(riga));
        QCOMPARE(lette, attese);

        int disegnate = 0;
        for (QTextBlock blocco = lista.document()->begin(); blocco.isValid(); blocco = blocco.next())
            disegnate += blocco.layout()->lineCount();
        // The empty line after a final line break holds the cursor but is no movement.
        if (lista.document()->lastBlock().text().isEmpty() || incollato.endsWith(QChar::LineSeparator)) --disegnate;
        QCOMPARE(disegnate, attese.size());

        // Inserisci adds the new line after the last one the list reads.
        lista.aggiungiRiga("7");
        lette.clear();
        for (const std::string& riga : lista.righe()) lette.append(QString::fromStdString(riga));
        QCOMPARE(lette, attese + QStringList{"7"});
    }

    // 100,000 movements pasted with Windows line ends: the window reads them all, computes what
    // the calculation computes on the same lines, and Inserisci adds one line to each list.
    void centomilaRigheIncollate()
    {
        Ingressi ingressi;
        ingressi.Einiziale = "10000";
        ingressi.Efinale = "25000,5";
        for (int i = 0; i < centomila; ++i) {
            ingressi.Mmovimento.append(i % 2 == 0 ? "25,5" : "-25,5");
            ingressi.Mdata.append(QDate(2025, 1, 2).addDays(i % 360).toString("dd/MM/yyyy"));
        }
        scrivi(ingressi);
        QCOMPARE(memo("Mmovimento")->righe().size(), std::size_t{centomila});
        QCOMPARE(memo("Mdata")->righe().size(), std::size_t{centomila});
        const QStringList atteso = dalNucleo(ingressi);
        QCOMPARE(atteso.size(), 3);
        QCOMPARE(calcola(), atteso);

        w<QLineEdit>("Emovimento")->setText("7,25");
        w<TCampoData>("Emovimentodata")->impostaTesto("03/03/2025");
        TChiudiModale chiudi;
        finestra->BInserisciClick();
        QCOMPARE(chiudi.testi(), QStringList{});
        const QStringList importi = righe("Mmovimento");
        const QStringList date = righe("Mdata");
        QCOMPARE(importi.size(), centomila + 1);
        QCOMPARE(date.size(), centomila + 1);
        QCOMPARE(importi.mid(centomila - 2), (QStringList{"25,5", "-25,5", "7,25"}));
        QCOMPARE(date.last(), QStringLiteral("03/03/2025"));
        QCOMPARE(importi.mid(0, centomila), ingressi.Mmovimento);
    }

    // The largest amount is accepted and one ten-thousandth more is refused by the parse; an
    // amount that fits but whose product leaves the range fails in the arithmetic.
    void importiAlLimite_data()
    {
        QTest::addColumn<Ingressi>("ingressi");
        QTest::addColumn<QStringList>("atteso");
        const QString massimo = "922337203685477,5807";
        const QString oltre = "922337203685477,5808";
        const QString invalida = "Invalid floating point operation.";
        Ingressi i;
        i.Einiziale = massimo;
        i.Efinale = massimo;
        QTest::newRow("iniziale e finale al massimo") << i << QStringList{invalida};
        i.Einiziale = "0,0001";
        i.Efinale = massimo;
        QTest::newRow("da un decimillesimo al massimo") << i << QStringList{invalida};
        i.Einiziale = oltre;
        QTest::newRow("iniziale oltre il massimo") << i << QStringList{importoNonValido(oltre)};
        i.Einiziale = "100";
        i.Efinale = "-922337203685477,5809";
        QTest::newRow("finale oltre il minimo") << i << QStringList{importoNonValido(i.Efinale)};
        // The simple rate takes the scaled gain times 36500: it fits up to a gain of 25269512429,74.
        i.Einiziale = "25269500000";
        i.Efinale = "50539000000";
        QTest::newRow("guadagno che ancora sta nel prodotto") << i << QStringList{"100", "100", "100"};
        i.Einiziale = "25269600000";
        i.Efinale = "50539200000";
        QTest::newRow("guadagno che esce dal prodotto") << i << QStringList{invalida};
        i = conMovimento(massimo, "02/07/2025");
        QTest::newRow("movimento al massimo") << i << QStringList{invalida};
        i = conMovimento(oltre, "02/07/2025");
        QTest::newRow("movimento oltre il massimo") << i << QStringList{importoNonValido(oltre)};
    }

    void importiAlLimite()
    {
        QFETCH(Ingressi, ingressi);
        QFETCH(QStringList, atteso);
        QCOMPARE(dalNucleo(ingressi), atteso);
        scrivi(ingressi);
        QCOMPARE(calcola(), atteso);
    }

    void inserisciImportoAlMassimo()
    {
        const QString massimo = "922337203685477,5807";
        w<TCampoData>("Edatai")->impostaTesto("01/01/2025");
        w<QLineEdit>("Emovimento")->setText(massimo);
        w<TCampoData>("Emovimentodata")->impostaTesto("31/12/9999");
        TChiudiModale chiudi;
        finestra->BInserisciClick();
        w<QLineEdit>("Emovimento")->setText("-922337203685477,5809");
        finestra->BInserisciClick();
        QCOMPARE(chiudi.testi(), QStringList{importoNonValido("-922337203685477,5809")});
        QCOMPARE(righe("Mmovimento"), QStringList{massimo});
        QCOMPARE(righe("Mdata"), QStringList{"31/12/9999"});
    }

    // Years run from 1 to 9999; a year below 100 belongs to the current century, and a longer
    // run of digits stops once the number reaches 1000, leaving the rest for a time of day.
    void dateAiLimiti_data()
    {
        QTest::addColumn<Ingressi>("ingressi");
        QTest::addColumn<QStringList>("atteso");
        Ingressi i;
        i.Edataf = "31/12/9999";
        QTest::newRow("fine nell'anno 9999") << i << QStringList{"0", "0,00125308679909105", "0,00119432641334072"};
        i.Edataf = "01/13/9999";
        QTest::newRow("mese tredici nell'anno 9999") << i << QStringList{dataNonValida(i.Edataf)};
        i.Edataf = "00/01/2026";
        QTest::newRow("giorno zero") << i << QStringList{dataNonValida(i.Edataf)};
        i.Edatai = "01/01/0001";
        i.Edataf = "01/01/2002";
        // Read as 01/01/2001: one year from 100 to 110.
        QTest::newRow("anno 1 nel secolo corrente") << i << QStringList{"10", "10", "10"};
        i = conMovimento("50", "31/12/9999");
        QTest::newRow("movimento nell'anno 9999")
            << i << QStringList{"-0,00250711608861961", "-0,00250711608840435", "-0,00250711608862275"};
        i = conMovimento("50", "32/12/9999");
        QTest::newRow("movimento al 32 dicembre 9999") << i << QStringList{dataNonValida("32/12/9999")};
        // Read as 01/01/1000 at hour 0.
        i = conMovimento("50", "01/01/10000");
        QTest::newRow("anno di cinque cifre")
            << i << QStringList{"0,0194423507624987", "0,0194423507666412", "0,0194423507625032"};
        // Read as 31/12/9999 at 9:00.
        i = conMovimento("50", "31/12/99999");
        QTest::newRow("anno 9999 e una cifra in più")
            << i << QStringList{"-0,00250711576553821", "-0,00250711576465134", "-0,00250711576553897"};
        i = conMovimento("50", "29/02/10000");
        QTest::newRow("29 febbraio dell'anno 1000") << i << QStringList{dataNonValida("29/02/10000")};
    }

    void dateAiLimiti()
    {
        QFETCH(Ingressi, ingressi);
        QFETCH(QStringList, atteso);
        scrivi(ingressi);
        QCOMPARE(calcola(), atteso);
    }
};

QTEST_MAIN(TestIngressiOstili)
#include "test_ingressiostili.moc"

// The main window driven as a user would: keys, tab order, date fields, Calcola, Inserisci,
// Pulisci, the movement lists and what the error boxes say. Italian settings are injected so
// that the results do not depend on the machine's locale.
#include <QAccessible>
#include <QApplication>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>
#include <memory>

#include "app/campodata.h"
#include "app/formcalcolo.h"
#include "app/memo.h"
#include "calcolo/calcolo.h"
#include "tests/comune/contrasto.h"
#include "tests/gui/annunci.h"
#include "tests/gui/chiudimodale.h"
#include "tests/gui/finestradiprova.h"

namespace {

// Drives the main window through Qt Test with simulated keys, clicks and wheel turns, then
// compares fields, lists, result labels, focus and message boxes with exact expected text. Slots
// ending in _data fill a table of rows, and the slot of the same name without the suffix runs once
// for each row, fetching the columns by name. Small helpers write the inputs and send the keys, so
// most tests read as fill, act, compare. Where an action may open a box, a TChiudiModale is
// created first, and its record of boxes is checked afterwards. Many tests count on starting with
// empty fields, lists and labels.
const QString dataVuota = QString::fromLatin1(morvela::dataVuota);
// Compared character by character with the box text, so the two spaces between the sentences
// matter.
const QString erroreAnno = QStringLiteral("Invalid input value.  Use escape key to abandon changes.");

}  // namespace

// Qt Test finds the tests through the meta-object: the private slots run as tests, while the
// helpers above them are ordinary methods and never run on their own. A new helper must therefore
// stay out of the slots section, and a data slot must keep the exact name of its test plus _data,
// or its rows are not used.
class TestFormcalcolo : public TFinestraDiProva {
    Q_OBJECT

    QMenuBar* barra() const { return w<QMenuBar>("barraMenu"); }

    // A menu's entries as it shows them: text, a tab and the shortcut; "-" for a separator.
    static QStringList voci(const QMenu* menu)
    {
        // The shortcut is written with toString() in its default portable form, so "Ctrl+Shift+S"
        // reads the same whatever the platform or language. An entry without a shortcut gets no
        // trailing tab: "Esci" stays "Esci", while Salva becomes "Salva", a tab and "Ctrl+S". The
        // order is that of the menu, so moving an entry changes the result too.
        QStringList testi;
        for (const QAction* azione : menu->actions()) {
            if (azione->isSeparator())
                testi << QStringLiteral("-");
            else
                testi << azione->text() + (azione->shortcut().isEmpty()
                                               ? QString()
                                               : QLatin1Char('\t') + azione->shortcut().toString());
        }
        return testi;
    }

    // Sets a field's text directly, without focus or key events, so nothing here goes through the
    // checks made on typing or on leaving a field. Date fields are recognised by their type and go
    // through impostaTesto; any other name is taken to be a plain edit. Tests about typing send
    // real keys instead.
    void scrivi(const QString& nome, const QString& testo) const
    {
        if (auto* campo = qobject_cast<TCampoData*>(w(nome)))
            campo->impostaTesto(testo);
        else
            edit(nome)->setText(testo);
    }
    // The four arguments alternate amount and date and are all strings, so the compiler does not
    // notice a swap. Nothing is calculated here: the labels keep their former content until
    // Calcola runs.
    void riempi(const QString& iniziale, const QString& datai, const QString& finale, const QString& dataf) const
    {
        scrivi("Einiziale", iniziale);
        scrivi("Edatai", datai);
        scrivi("Efinale", finale);
        scrivi("Edataf", dataf);
    }
    // Gives the focus with the reason a Tab key would give, which matters to fields that react
    // differently to keyboard and mouse entry. QVERIFY inside a helper records the failure but
    // returns only from the helper, so the calling test carries on to its next line.
    void entraIn(QWidget* controllo) const
    {
        controllo->setFocus(Qt::TabFocusReason);
        QVERIFY(controllo->hasFocus());
    }
    // The key goes to whatever widget has the focus at that moment, not to a named one. Two calls
    // in a row may thus reach different widgets: after a Tab, the next key goes to the control the
    // Tab led to. Some widget must have the focus before the call. The key is an int because the
    // data tables store it that way.
    void premi(int tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier) const
    {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(tasto), modificatori);
    }

private Q_SLOTS:
    // Plain Enter must run Calcola from each of the six fields, including the two movement fields
    // next to Inserisci. The keypad's Enter is a separate key code that arrives with the keypad
    // modifier, hence its own row. With Shift, Ctrl or Alt the key must do nothing, so those rows
    // expect neither a click nor a box.
    void invioNeiCampiCliccaCalcola_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<int>("tasto");
        QTest::addColumn<int>("modificatori");
        QTest::addColumn<bool>("calcola");
        QTest::newRow("Einiziale Invio") << "Einiziale" << int(Qt::Key_Return) << 0 << true;
        QTest::newRow("Edatai Invio") << "Edatai" << int(Qt::Key_Return) << 0 << true;
        QTest::newRow("Efinale Invio") << "Efinale" << int(Qt::Key_Return) << 0 << true;
        QTest::newRow("Edataf Invio del tastierino")
            << "Edataf" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Emovimento Invio calcola, non inserisce") << "Emovimento" << int(Qt::Key_Return) << 0 << true;
        QTest::newRow("Emovimentodata Invio") << "Emovimentodata" << int(Qt::Key_Return) << 0 << true;
        QTest::newRow("Einiziale Maiusc+Invio")
            << "Einiziale" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false;
        QTest::newRow("Efinale Ctrl+Invio") << "Efinale" << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
        QTest::newRow("Emovimento Alt+Invio") << "Emovimento" << int(Qt::Key_Return) << int(Qt::AltModifier) << false;
    }

    void invioNeiCampiCliccaCalcola()
    {
        QFETCH(QString, campo);
        QFETCH(int, tasto);
        QFETCH(int, modificatori);
        QFETCH(bool, calcola);
        QSignalSpy calcolaCliccato(w<QPushButton>("BitBtn2"), &QPushButton::clicked);
        QSignalSpy inserisciCliccato(w<QPushButton>("BInserisci"), &QPushButton::clicked);
        // Must exist before the key is sent: with empty fields Calcola answers with an error box,
        // and the box is handled while the key event is still being processed.
        TChiudiModale chiudi;
        entraIn(w(campo));
        premi(tasto, Qt::KeyboardModifiers(modificatori));
        QCOMPARE(calcolaCliccato.count(), calcola ? 1 : 0);
        // Checked for every row, since Enter in Emovimento could easily be taken for a request to
        // insert the movement.
        QCOMPARE(inserisciCliccato.count(), 0);
        // Calcola really ran: with the fields empty it refuses the first one.
        const QStringList attesi =
            calcola ? QStringList{"Inserire un importo nel campo Versamento iniziale."} : QStringList{};
        QCOMPARE(chiudi.testi(), attesi);
        // Polled rather than compared once, because after a box closes the focus may come back
        // only when pending events are processed.
        QTRY_COMPARE(QApplication::focusWidget(), w(campo));
    }

    void tastiSulPulsanteFocalizzato_data()
    {
        QTest::addColumn<QString>("pulsante");
        QTest::newRow("Inserisci") << "BInserisci";
        QTest::newRow("Esci") << "Besci";
        QTest::newRow("Calcola") << "BitBtn2";
        QTest::newRow("Informazioni su..") << "Binforma";
        QTest::newRow("Pulisci") << "BitBtn1";
    }

    // Enter must press the focused button itself, and not the default one. Escape goes first and
    // must neither click nor close the window; the order matters for Besci, whose Enter closes the
    // window and would make the visibility check meaningless. The other buttons may open a box
    // with the fields empty, which is why chiudi is there although its record is not read.
    void tastiSulPulsanteFocalizzato()
    {
        QFETCH(QString, pulsante);
        QSignalSpy cliccato(w<QPushButton>(pulsante), &QPushButton::clicked);
        TChiudiModale chiudi;
        entraIn(w(pulsante));
        premi(Qt::Key_Escape);
        QCOMPARE(cliccato.count(), 0);
        QVERIFY(finestra->isVisible());
        premi(Qt::Key_Return);
        QCOMPARE(cliccato.count(), 1);
    }

    // The movement list is the exception to Enter running Calcola: there it starts a new line.
    // Typing 100, Enter, -20 must give two lines and leave the click count at 0.
    void invioNelMemoVaACapo()
    {
        QSignalSpy calcolaCliccato(w<QPushButton>("BitBtn2"), &QPushButton::clicked);
        entraIn(memo("Mmovimento"));
        QTest::keyClicks(memo("Mmovimento"), "100");
        premi(Qt::Key_Return);
        QTest::keyClicks(memo("Mmovimento"), "-20");
        QCOMPARE(righe("Mmovimento"), (QStringList{"100", "-20"}));
        QCOMPARE(calcolaCliccato.count(), 0);
    }

    void ordineDiTabulazione()
    {
        // Fourteen names for thirteen controls: the first is repeated at the end, so the thirteen
        // Tab presses also prove that the order wraps round. Tab must leave the two lists as well,
        // instead of being typed into them. The date fields are crossed untouched, so leaving them
        // opens no box.
        const QStringList ordine{"Einiziale",
                                 "Edatai",
                                 "Efinale",
                                 "Edataf",
                                 "Emovimento",
                                 "Emovimentodata",
                                 "BInserisci",
                                 "Mmovimento",
                                 "Mdata",
                                 "Besci",
                                 "BitBtn2",
                                 "Binforma",
                                 "BitBtn1",
                                 "Einiziale"};
        entraIn(w(ordine.front()));
        QStringList avanti{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < ordine.size(); ++i) {
            premi(Qt::Key_Tab);
            avanti.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(avanti, ordine);

        // The walk back begins where the forward one ended, on Einiziale, and puts each name at
        // the front. The finished list therefore reads in forward order and can be compared with
        // the same ordine.
        QStringList indietro{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < ordine.size(); ++i) {
            premi(Qt::Key_Backtab, Qt::ShiftModifier);
            indietro.prepend(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(indietro, ordine);
    }

    // Enter in the fields runs Calcola whatever had the focus before, so it is always drawn as the
    // window's default button, also after it had the focus and lost it.
    void calcolaRestaPredefinito_data()
    {
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<bool>("conIlMouse");
        QTest::newRow("Calcola lasciato con Tab") << "BitBtn2" << false;
        QTest::newRow("Calcola cliccato e lasciato") << "BitBtn2" << true;
        QTest::newRow("Esci lasciato con Tab") << "Besci" << false;
    }

    void calcolaRestaPredefinito()
    {
        QFETCH(QString, pulsante);
        QFETCH(bool, conIlMouse);
        // Valid inputs are needed for the mouse row, where the click really runs Calcola: there is
        // no TChiudiModale here to deal with an error box. In the other rows the button only
        // receives the focus and is not pressed.
        riempi("100", "01/01/2025", "110", "01/01/2026");
        if (conIlMouse)
            QTest::mouseClick(w(pulsante), Qt::LeftButton);
        else
            entraIn(w(pulsante));
        premi(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != w(pulsante));
        // Both buttons are checked because the default mark could be lost by Calcola or kept by
        // Esci, and either would show the user the wrong target for Enter.
        QVERIFY(w<QPushButton>("BitBtn2")->isDefault());
        QCOMPARE(w<QPushButton>("Besci")->isDefault(), false);
    }

    void doppioClicContaDueClic()
    {
        // The movement's date must be later than the initial one, or Inserisci would refuse it and
        // add no line. The two identical lines expected at the end also show that a repeated
        // movement is kept, not merged with the first.
        scrivi("Edatai", "01/01/2025");
        scrivi("Emovimento", "50");
        scrivi("Emovimentodata", "02/01/2025");
        auto* inserisci = w<QPushButton>("BInserisci");
        // A double click arrives as press, release, double click, release.
        QTest::mouseClick(inserisci, Qt::LeftButton);
        QTest::mouseDClick(inserisci, Qt::LeftButton);
        QTest::mouseRelease(inserisci, Qt::LeftButton);
        QCOMPARE(righe("Mmovimento"), (QStringList{"50", "50"}));
        QCOMPARE(righe("Mdata"), (QStringList{"02/01/2025", "02/01/2025"}));
    }

    // The text always has ten places: two for the day, two for the month, four for the year and
    // two separators, with blanks where nothing was typed. In "1/2/2025" the 1 takes the first
    // place of the day, the separator jumps to the month leaving "1 ", and the same happens to the
    // 2, giving "1 /2 /2025". Characters that are neither digits nor the separator are dropped, so
    // "a1-b2x" is just 12 in the day.
    void campoDataDigitazione_data()
    {
        QTest::addColumn<QString>("tasti");
        QTest::addColumn<QString>("testo");
        QTest::newRow("intatto") << "" << dataVuota;
        QTest::newRow("data completa") << "01022025"
                                       << "01/02/2025";
        QTest::newRow("il separatore salta al gruppo seguente") << "1/2/2025"
                                                                << "1 /2 /2025";
        QTest::newRow("solo cifre") << "a1-b2x"
                                    << "12/  /    ";
        QTest::newRow("cifre oltre la fine ignorate") << "010220251"
                                                      << "01/02/2025";
        QTest::newRow("trattino basso e spazio ignorati") << "1_ 2_"
                                                          << "12/  /    ";
        // The underscore arrives when the day is already full and must not move or fill anything:
        // the 3 that follows still takes the first place of the month.
        QTest::newRow("trattino basso nel mese") << "12_3"
                                                 << "12/3 /    ";
    }

    void campoDataDigitazione()
    {
        QFETCH(QString, tasti);
        QFETCH(QString, testo);
        entraIn(data("Edataf"));
        QTest::keyClicks(data("Edataf"), tasti);
        QCOMPARE(data("Edataf")->testo(), testo);
    }

    // A filled date field entered by keyboard is selected whole; a click leaves the cursor where
    // it is, in overwrite mode. Either way the separator clears what the group it closes still
    // held after the cursor, so typing a date over another gives exactly the date typed.
    void campoDataSovrascritto_data()
    {
        // An empty provenienza stands for a click, placed at cursore; otherwise the field is
        // entered by keyboard from the named neighbour and cursore is -1, not read. All rows start
        // from 11/01/2021. The columns are thus one choice of entry, the keys, and the whole text
        // expected.
        QTest::addColumn<QString>("provenienza");
        QTest::addColumn<int>("cursore");
        QTest::addColumn<QString>("tasti");
        QTest::addColumn<QString>("testo");
        QTest::newRow("Tab, con separatori") << "Einiziale" << -1 << "2/1/2020"
                                             << "2 /1 /2020";
        QTest::newRow("Maiusc+Tab, con separatori") << "Efinale" << -1 << "2/1/2020"
                                                    << "2 /1 /2020";
        // Entered by keyboard the old date is selected whole, so the first digit wipes it: 0201
        // fills day and month and the old year 2021 does not survive. With a click the groups not
        // reached keep their old digits, as the rows further down show.
        QTest::newRow("Tab, solo cifre") << "Einiziale" << -1 << "0201"
                                         << "02/01/    ";
        QTest::newRow("Tab, solo il separatore") << "Einiziale" << -1 << "/"
                                                 << "  /  /    ";
        QTest::newRow("clic all'inizio, con separatori") << "" << 0 << "2/1/2020"
                                                         << "2 /1 /2020";
        // After 1 and 2 the cursor stands past the day, so the separator finds nothing left to
        // clear and the old month and year stay. In the next row it comes with the cursor at 0,
        // where both day digits are still ahead, and both become blank.
        QTest::newRow("clic all'inizio, separatore dopo due cifre") << "" << 0 << "12/"
                                                                    << "12/01/2021";
        QTest::newRow("clic all'inizio, separatore subito") << "" << 0 << "/"
                                                            << "  /01/2021";
        // Position 3 is the first digit of the month 01: the 5 overwrites the 0, then the
        // separator clears the 1 that remains after the cursor, giving "5 " and not "51".
        QTest::newRow("clic nel mese, una cifra") << "" << 3 << "5/"
                                                  << "11/5 /2021";
        // Position 8 is inside the year, the last group. No separator closes it, so the key
        // changes nothing and the year's remaining digits are not cleared.
        QTest::newRow("clic nell'anno, separatore ignorato") << "" << 8 << "/"
                                                             << "11/01/2021";
    }

    void campoDataSovrascritto()
    {
        QFETCH(QString, provenienza);
        QFETCH(int, cursore);
        QFETCH(QString, tasti);
        QFETCH(QString, testo);
        TCampoData* campo = data("Edatai");
        campo->impostaTesto("11/01/2021");
        if (provenienza.isEmpty()) {
            // A focus given for a mouse reason does not stand for entry by keyboard, so the cursor
            // position set next decides where typing starts. Setting the position before the focus
            // could let the entry itself move it.
            campo->setFocus(Qt::MouseFocusReason);
            campo->setCursorPosition(cursore);
        } else {
            entraIn(w(provenienza));
            // Edatai lies between Einiziale and Efinale in the tab order, so it is reached with
            // Tab from the first and with Shift+Tab from the second. The check that follows makes
            // a changed tab order fail here rather than in the text comparison.
            premi(provenienza == "Efinale" ? Qt::Key_Backtab : Qt::Key_Tab,
                  provenienza == "Efinale" ? Qt::ShiftModifier : Qt::NoModifier);
            QCOMPARE(QApplication::focusWidget(), campo);
        }
        QTest::keyClicks(campo, tasti);
        QCOMPARE(campo->testo(), testo);
    }

    // A one-digit day typed with its separator reads as that day: 2 January to 1 January is a year.
    void campoDataGiornoDiUnaCifraLetto()
    {
        TChiudiModale chiudi;
        // The initial date written here is later than the final one, so the result can be right
        // only if the typed date has replaced it. From 2 January 2020, a leap year, to 1 January
        // 2021 there are 365 days, and a gain of 10 on 100 gives 10 in all three labels.
        riempi("100", "11/01/2021", "110", "01/01/2021");
        entraIn(edit("Einiziale"));
        premi(Qt::Key_Tab);
        QTest::keyClicks(data("Edatai"), "2/1/2020");
        finestra->bcalcolaClick();
        QCOMPARE(chiudi.testi(), QStringList{});
        QCOMPARE(etichette(), (QStringList{"10", "10", "10"}));
    }

    // The mouse press that took the focus from a refused date field reaches its button only after
    // the error box, which swallowed the release: the button must not stay drawn pressed.
    void pulsanteRifiutatoNonRestaPremuto_data()
    {
        QTest::addColumn<QString>("pulsante");
        QTest::newRow("Calcola") << "BitBtn2";
        QTest::newRow("Inserisci") << "BInserisci";
    }

    void pulsanteRifiutatoNonRestaPremuto()
    {
        QFETCH(QString, pulsante);
        auto* bottone = w<QPushButton>(pulsante);
        QSignalSpy cliccato(bottone, &QPushButton::clicked);
        entraIn(data("Edatai"));
        // Twelve in the day and no year is a changed, incomplete date: the field will refuse to
        // let the focus go.
        QTest::keyClicks(data("Edatai"), "12");
        // The release is sent while the error box is open, as when the user lets go of the mouse
        // over it. By the time the press is fully handled no release is left to come, so the
        // button has to come up without one.
        TChiudiModale chiudi([&](QWidget*) { QTest::mouseRelease(bottone, Qt::LeftButton); });
        QTest::mousePress(bottone, Qt::LeftButton);
        QCOMPARE(chiudi.testi(), QStringList{erroreAnno});
        QVERIFY(!bottone->isDown());
        QTRY_COMPARE(QApplication::focusWidget(), data("Edatai"));
        // The focus taken back before the button ever had it leaves Calcola the default.
        QVERIFY(w<QPushButton>("BitBtn2")->isDefault());
        // The next click is an ordinary one.
        data("Edatai")->impostaTesto("01/01/2025");
        QTest::mouseClick(bottone, Qt::LeftButton);
        QVERIFY(!bottone->isDown());
        // One click in total: the refused press counted for nothing, and only the second, complete
        // click reached the button. That click may open a box about the other empty fields, which
        // chiudi deals with, so the earlier check of its texts has to stay before it.
        QCOMPARE(cliccato.count(), 1);
    }

    // Three ways to end up with a changed date and fewer than four digits in the year. Position 10
    // is the end of the text, where Backspace eats the year from the right: two presses turn
    // 01/01/2025 into "01/01/20  ", and four presses followed by 202 leave a year of three digits
    // and a blank.
    void campoDataAnnoIncompleto_data()
    {
        QTest::addColumn<QString>("testoIniziale");
        QTest::addColumn<int>("cursore");
        QTest::addColumn<int>("cancellazioni");
        QTest::addColumn<QString>("tasti");
        QTest::newRow("solo il giorno digitato") << dataVuota << 0 << 0 << "12";
        QTest::newRow("due cifre dell'anno cancellate") << "01/01/2025" << 10 << 2 << "";
        QTest::newRow("anno di tre cifre") << "01/01/2025" << 10 << 4 << "202";
    }

    void campoDataAnnoIncompleto()
    {
        QFETCH(QString, testoIniziale);
        QFETCH(int, cursore);
        QFETCH(int, cancellazioni);
        QFETCH(QString, tasti);
        TCampoData* campo = data("Edatai");
        campo->impostaTesto(testoIniziale);
        TChiudiModale chiudi;
        entraIn(campo);
        // Set after the focus, because entering by keyboard selects the whole field: with the
        // selection still there, the first Backspace would act on all of it and not on the last
        // digit.
        campo->setCursorPosition(cursore);
        for (int i = 0; i < cancellazioni; ++i) premi(Qt::Key_Backspace);
        QTest::keyClicks(campo, tasti);
        // Kept before leaving, to show that the refusal changes nothing in the field: the user
        // finds the incomplete date as typed and can finish it.
        const QString cambiato = campo->testo();

        premi(Qt::Key_Tab);
        QCOMPARE(chiudi.testi(), QStringList{erroreAnno});
        QCOMPARE(chiudi.visti.front().titolo, QStringLiteral("Morvela"));
        QTRY_COMPARE(QApplication::focusWidget(), campo);
        QCOMPARE(campo->testo(), cambiato);
        // The box taking and giving back the focus must not refuse the field again.
        QTest::qWait(50);
        QCOMPARE(chiudi.visti.size(), 1);

        // Escape puts back the text the field had on entry, which counts as unchanged. Tab then
        // leaves freely, even in the first row where that text is the empty date, and the number
        // of boxes stays at 1.
        premi(Qt::Key_Escape);
        QCOMPARE(campo->testo(), testoIniziale);
        premi(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w("Efinale"));
        QCOMPARE(chiudi.visti.size(), 1);
    }

    // The limits of the check made on leaving. Only the year counts: typing 2025 from position 6,
    // the start of the year, leaves day and month blank and still passes. Only changes count:
    // "01/01/20  " is incomplete, but was there before the focus came and was not touched. Whether
    // a date exists at all is left to Calcola and Inserisci.
    void campoDataUscitaAccettata_data()
    {
        QTest::addColumn<QString>("testoIniziale");
        QTest::addColumn<int>("cursore");
        QTest::addColumn<QString>("tasti");
        QTest::newRow("giorno e mese vuoti passano") << dataVuota << 6 << "2025";
        QTest::newRow("anno incompleto ma non modificato") << "01/01/20  " << 0 << "";
        QTest::newRow("data completa") << dataVuota << 0 << "31122025";
    }

    void campoDataUscitaAccettata()
    {
        QFETCH(QString, testoIniziale);
        QFETCH(int, cursore);
        QFETCH(QString, tasti);
        TCampoData* campo = data("Edatai");
        campo->impostaTesto(testoIniziale);
        TChiudiModale chiudi;
        entraIn(campo);
        campo->setCursorPosition(cursore);
        QTest::keyClicks(campo, tasti);
        premi(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w("Efinale"));
        // Gives a box opened late, after the focus has already moved, the time to appear; without
        // the wait the count of 0 could be read too early.
        QTest::qWait(20);
        QCOMPARE(chiudi.visti.size(), 0);
    }

    void campoDataSeparatoreDelLocale()
    {
        // A second window is built with a full stop as separator and a short date format with a
        // two-digit year. The field takes only the separator from these settings: the year keeps
        // its four places. Changing the separator afterwards rewrites the text already there and
        // keeps its digits, so 05.03.2026 becomes 05-03-2026.
        morvela::Impostazioni tedesche = impostazioniItaliane();
        tedesche.separatoreData = ".";
        tedesche.formatoDataBreve = "dd.MM.yy";
        TFormcalcolo altra(tedesche);
        auto* campo = altra.findChild<TCampoData*>("Emovimentodata");
        QCOMPARE(campo->testo(), QStringLiteral("  .  .    "));
        campo->impostaTesto("05.03.2026");
        QCOMPARE(campo->testo(), QStringLiteral("05.03.2026"));
        campo->impostaSeparatore(u'-');
        QCOMPARE(campo->testo(), QStringLiteral("05-03-2026"));
    }

    void calcolaMostraRisultati()
    {
        TChiudiModale chiudi;
        // One year of 365 days and no movements: a gain of 110 - 100 = 10 on a capital of 100 is
        // 10 for the period, and over exactly one year the simple and compound rates are the same.
        riempi("100", "01/01/2025", "110", "01/01/2026");
        QTest::mouseClick(w<QPushButton>("BitBtn2"), Qt::LeftButton);
        QCOMPARE(chiudi.visti.size(), 0);
        QCOMPARE(etichette(), (QStringList{"10", "10", "10"}));
        // The labels grow with their text, and a screen reader reads the number with its caption.
        auto* periodo = w<QLabel>("Label5");
        // A label left at its original width could cut off a longer number, so the width is
        // compared with what the current text asks for.
        QCOMPARE_GE(periodo->width(), periodo->sizeHint().width());
        QAccessibleInterface* accessibile = QAccessible::queryAccessibleInterface(periodo);
        QCOMPARE(accessibile->text(QAccessible::Name), QStringLiteral("10"));
        QCOMPARE(accessibile->text(QAccessible::Description), QStringLiteral("Periodo"));
    }

    // A screen reader reads each result by its value, or "nessun risultato" when there is none,
    // never by the group's title, and keeps the name of the rate as its description.
    void risultatiLettiDalloScreenReader_data()
    {
        QTest::addColumn<bool>("calcola");
        QTest::addColumn<bool>("pulisci");
        QTest::addColumn<QStringList>("nomi");
        const QStringList nessuno{"nessun risultato", "nessun risultato", "nessun risultato"};
        QTest::newRow("prima di Calcola") << false << false << nessuno;
        QTest::newRow("dopo Calcola") << true << false << QStringList{"10", "10", "10"};
        QTest::newRow("dopo Pulisci") << true << true << nessuno;
    }

    void risultatiLettiDalloScreenReader()
    {
        QFETCH(bool, calcola);
        QFETCH(bool, pulisci);
        QFETCH(QStringList, nomi);
        riempi("100", "01/01/2025", "110", "01/01/2026");
        // The two steps run in this order, so the last row first fills the labels and then empties
        // them. It proves that the spoken text goes back to "nessun risultato", and not merely
        // that it starts that way.
        if (calcola) finestra->bcalcolaClick();
        if (pulisci) finestra->BitBtn1Click();
        QStringList letti;
        QStringList descrizioni;
        for (const char* nome : {"Label5", "Label7", "Label8"}) {
            QAccessibleInterface* accessibile = QAccessible::queryAccessibleInterface(w(nome));
            letti.append(accessibile->text(QAccessible::Name));
            descrizioni.append(accessibile->text(QAccessible::Description));
        }
        QCOMPARE(letti, nomi);
        QCOMPARE(descrizioni, (QStringList{"Periodo", "Semplice", "Composto"}));
    }

    // Each row spoils one field of an otherwise valid set, so the message can come only from that
    // field. With equal dates the period is 0 days long and the calculation stops on a division by
    // zero, reported with its own text. The blank dates have messages of their own, different from
    // the one for a date that does not exist, such as 31/02/2026.
    void calcolaFallitoLasciaLeEtichette_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("versamento vuoto") << "Einiziale"
                                          << ""
                                          << "Inserire un importo nel campo Versamento iniziale.";
        QTest::newRow("versamento zero") << "Einiziale"
                                         << "0"
                                         << "Inserire un importo maggiore di zero.";
        QTest::newRow("montante zero, messaggio finito da una cifra")
            << "Efinale"
            << "0"
            << QString::fromUtf8("L'importo indicato nel Montante finale è errato, inserire un importo maggiore di 0.");
        QTest::newRow("data iniziale vuota")
            << "Edatai" << dataVuota << "Inserire una data valida per il versamento iniziale.";
        QTest::newRow("data finale vuota")
            << "Edataf" << dataVuota << "Inserire una data valida per il versamento finale.";
        QTest::newRow("montante non numerico") << "Efinale"
                                               << "abc"
                                               << "'abc' is not a valid floating point value.";
        QTest::newRow("giorno inesistente") << "Edataf"
                                            << "31/02/2026"
                                            << "'31/02/2026' is not a valid date and time.";
        QTest::newRow("date uguali") << "Edataf"
                                     << "01/01/2025"
                                     << "Floating point division by zero.";
    }

    void calcolaFallitoLasciaLeEtichette()
    {
        QFETCH(QString, campo);
        QFETCH(QString, testo);
        QFETCH(QString, messaggio);
        TChiudiModale chiudi;
        riempi("100", "01/01/2025", "110", "01/01/2026");
        // A first successful run puts 10 in the labels. Without it, labels left alone and labels
        // emptied by the failure would look the same, and the last comparison would prove nothing.
        finestra->bcalcolaClick();
        QCOMPARE(etichette(), (QStringList{"10", "10", "10"}));
        scrivi(campo, testo);
        finestra->bcalcolaClick();
        // The list covers both runs, so its single entry also shows that the first one opened no
        // box.
        QCOMPARE(chiudi.testi(), QStringList{messaggio});
        QCOMPARE(chiudi.visti.front().icona, QMessageBox::Critical);
        QCOMPARE(etichette(), (QStringList{"10", "10", "10"}));
    }

    void memoLettoPerRigheDigitate()
    {
        // Wider than the list: drawn on two screen lines, still one movement.
        const QString dataConOra = QStringLiteral("02/07/2025 12:00:00");
        // The gain is what the final amount exceeds the deposits by: 160 - 100 - 50 = 10. Set
        // against the average capital of 125 it gives the 8 expected below.
        riempi("100", "01/01/2025", "160", "01/01/2026");
        memo("Mmovimento")->setPlainText("50");
        // The final newline adds an empty last line, which must not count as a movement date
        // without an amount: there is one amount, and the lists have to match.
        memo("Mdata")->setPlainText(dataConOra + "\n");
        QTest::qWait(20);
        // Guards the premise of the test: if a wider list or a smaller font let the date fit on
        // one screen line, the test would no longer cover wrapped text. The short wait before it
        // lets the layout be done.
        QCOMPARE_GT(memo("Mdata")->document()->firstBlock().layout()->lineCount(), 1);
        QCOMPARE(righe("Mdata"), QStringList{dataConOra});

        TChiudiModale chiudi;
        finestra->bcalcolaClick();
        QCOMPARE(chiudi.testi(), QStringList{});

        // The movement at noon splits the year in two halves of 182,5 days: average capital
        // 50 + 75 = 125, a gain of 10, so 8 % all three.
        QCOMPARE(etichette(), (QStringList{"8", "8", "8"}));
    }

    // The two lists keep their lines facing each other: a wheel turned over either scrolls both,
    // and over the shorter one, which cannot go further, the longer one.
    void listeScorronoInsieme_data()
    {
        // With 40 dates the two lists are equally long. With 2 the date list fits entirely and has
        // nowhere to scroll, yet the wheel over it must still move the amounts.
        QTest::addColumn<QString>("dove");
        QTest::addColumn<int>("righeDate");
        QTest::newRow("rotella sugli importi") << "Mmovimento" << 40;
        QTest::newRow("rotella sulle date") << "Mdata" << 40;
        QTest::newRow("rotella sulla lista più corta") << "Mdata" << 2;
    }
    void listeScorronoInsieme()
    {
        QFETCH(QString, dove);
        QFETCH(int, righeDate);
        QStringList importi, date;
        for (int i = 0; i < 40; ++i) importi << QString::number(i + 1);
        for (int i = 0; i < righeDate; ++i) date << QDate(2025, 1, 1).addDays(i).toString("dd/MM/yyyy");
        memo("Mmovimento")->setPlainText(importi.join('\n'));
        memo("Mdata")->setPlainText(date.join('\n'));
        QScrollBar* importiBarra = memo("Mmovimento")->verticalScrollBar();
        QScrollBar* dateBarra = memo("Mdata")->verticalScrollBar();
        QCOMPARE(importiBarra->value(), 0);
        QWidget* vista = memo(dove)->viewport();
        const QPointF punto = QRectF(vista->rect()).center();
        // Wheel angles are in eighths of a degree, 120 to a notch, so -360 is three notches
        // downwards. The event goes to the viewport, the part of the list that receives the mouse,
        // and carries both the local and the screen position.
        QWheelEvent rotella(punto,
                            vista->mapToGlobal(punto),
                            QPoint(),
                            QPoint(0, -360),
                            Qt::NoButton,
                            Qt::NoModifier,
                            Qt::NoScrollPhase,
                            false);
        QApplication::sendEvent(vista, &rotella);
        QTRY_COMPARE_GT(importiBarra->value(), 0);
        // The bars must agree as far as the shorter list allows. When the amounts stand at 9 and
        // 40 dates are present, the dates must stand at 9 too; with 2 dates the maximum is 0, so 0
        // is right.
        QCOMPARE(dateBarra->value(), std::min(importiBarra->value(), dateBarra->maximum()));
    }

    // A list holding more lines than it shows says so at the edge beyond which they are, with a
    // shade in place of the scroll bar it has not; a list showing all of its lines has none.
    void ombraDoveCiSonoAltreRighe()
    {
        TMemo* lista = memo("Mdata");
        // Returns whether there is a shade at the top and at the bottom, in this order, by
        // comparing one pixel of each edge with the list's background colour. Pending events are
        // processed first, so that the picture shows the text and the scroll position just set.
        const auto bordi = [lista] {
            QCoreApplication::processEvents();
            const QImage immagine = lista->viewport()->grab().toImage();
            const QColor fondo = lista->palette().color(QPalette::Base);
            // The middle of the first and last rows of pixels: empty lines leave nothing else there.
            const int x = immagine.width() / 2;
            return QPair<bool, bool>(immagine.pixelColor(x, 0) != fondo,
                                     immagine.pixelColor(x, immagine.height() - 1) != fondo);
        };
        // Three newlines make four empty lines, which fit, so neither edge is shaded. Sixty make
        // 61, which do not: at the start only the bottom is shaded, halfway both edges, at the end
        // only the top. Text would put its own pixels at the edges, hence the empty lines.
        lista->setPlainText(QString(3, '\n'));
        QCOMPARE(bordi(), qMakePair(false, false));
        lista->setPlainText(QString(60, '\n'));
        lista->verticalScrollBar()->setValue(0);
        QCOMPARE(bordi(), qMakePair(false, true));
        lista->verticalScrollBar()->setValue(lista->verticalScrollBar()->maximum() / 2);
        QCOMPARE(bordi(), qMakePair(true, true));
        lista->verticalScrollBar()->setValue(lista->verticalScrollBar()->maximum());
        QCOMPARE(bordi(), qMakePair(true, false));
    }

    void memoLungoImportoUnaRiga()
    {
        // Thirty digits without a space have no natural place to break, yet are drawn on more than
        // one screen line. The list must still give back one amount, since a cut number would
        // become two movements. Once cleared, it must give no lines at all, and not one empty
        // line.
        const QString lungo = QStringLiteral("123456789012345678901234567890");
        memo("Mmovimento")->setPlainText(lungo + "\n-5");
        QTest::qWait(20);
        QCOMPARE_GT(memo("Mmovimento")->document()->firstBlock().layout()->lineCount(), 1);
        QCOMPARE(righe("Mmovimento"), (QStringList{lungo, "-5"}));
        memo("Mmovimento")->clear();
        QCOMPARE(righe("Mmovimento"), QStringList{});
    }

    void pulisci()
    {
        TChiudiModale chiudi;
        riempi("100", "01/01/2025", "110", "01/01/2026");
        scrivi("Emovimento", "50");
        scrivi("Emovimentodata", "01/06/2025");
        memo("Mmovimento")->setPlainText("20");
        memo("Mdata")->setPlainText("01/03/2025");
        finestra->bcalcolaClick();
        // Shows that the labels were filled, so that finding them empty after Pulisci means
        // something.
        QVERIFY(!etichette().contains(""));

        QTest::mouseClick(w<QPushButton>("BitBtn1"), Qt::LeftButton);
        for (const char* nome : {"Einiziale", "Efinale", "Emovimento"}) QCOMPARE(edit(nome)->text(), QString());
        for (const char* nome : {"Edatai", "Edataf", "Emovimentodata"}) QCOMPARE(data(nome)->testo(), dataVuota);
        QCOMPARE(memo("Mmovimento")->toPlainText(), QString());
        QCOMPARE(memo("Mdata")->toPlainText(), QString());
        QCOMPARE(etichette(), (QStringList{"", "", ""}));

        // The next calculation starts from the new inputs only.
        riempi("200", "01/01/2025", "220", "01/01/2026");
        // 220 - 200 = 20 on 200 gives 10. Had the old movement of 20 stayed in the list, the gain
        // would be 0 and the labels would differ, so this also proves that nothing of the former
        // input is used.
        finestra->bcalcolaClick();
        QCOMPARE(etichette(), (QStringList{"10", "10", "10"}));
        QCOMPARE(chiudi.visti.size(), 0);
    }

    // What is written in the list is the number read from the field, not a copy of its text. Under
    // the Italian settings the comma is the decimal mark: 1000,00 loses its idle zeros, and
    // 0,00015 is rounded to four decimals, the half going up, to 0,0002. A minus sign marks a
    // withdrawal and is kept.
    void inserisciAggiungeUnaRiga_data()
    {
        QTest::addColumn<QString>("importo");
        QTest::addColumn<QString>("riga");
        QTest::newRow("prelievo con decimali") << "-250,5"
                                               << "-250,5";
        QTest::newRow("zeri decimali tolti") << "1000,00"
                                             << "1000";
        QTest::newRow("arrotondato a quattro decimali") << "0,00015"
                                                        << "0,0002";
    }

    void inserisciAggiungeUnaRiga()
    {
        QFETCH(QString, importo);
        QFETCH(QString, riga);
        TChiudiModale chiudi;
        scrivi("Edatai", "01/01/2025");
        // The amounts end with a newline and the dates do not, and in both lists the new line must
        // come directly after the existing one, with no blank between. The date inserted is
        // earlier than the one listed: lines are appended and not sorted, so each amount keeps
        // facing its date.
        memo("Mmovimento")->setPlainText("100\n");
        memo("Mdata")->setPlainText("01/03/2025");
        scrivi("Emovimento", importo);
        scrivi("Emovimentodata", "02/01/2025");
        QTest::mouseClick(w<QPushButton>("BInserisci"), Qt::LeftButton);
        QCOMPARE(chiudi.visti.size(), 0);
        QCOMPARE(righe("Mmovimento"), (QStringList{"100", riga}));
        QCOMPARE(righe("Mdata"), (QStringList{"01/03/2025", "02/01/2025"}));
        // The fields keep what the user typed, not the normalised number of the list, and are not
        // emptied after the insertion.
        QCOMPARE(edit("Emovimento")->text(), importo);
        QCOMPARE(data("Emovimentodata")->testo(), QStringLiteral("02/01/2025"));
    }

    // The movement must fall strictly after the initial date, so the same day is refused like the
    // day before. The initial date is needed for that comparison: left blank, it is itself
    // reported as invalid, with the blanks and separators of the empty field quoted in the
    // message.
    void inserisciRifiutato_data()
    {
        QTest::addColumn<QString>("importo");
        QTest::addColumn<QString>("dataMovimento");
        QTest::addColumn<QString>("dataIniziale");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("importo vuoto") << ""
                                       << "02/01/2025"
                                       << "01/01/2025"
                                       << "Inserire un importo nel campo previsto.";
        QTest::newRow("importo zero") << "0"
                                      << "02/01/2025"
                                      << "01/01/2025"
                                      << "Inserire un importo maggiore o minore di zero.";
        QTest::newRow("data vuota") << "50" << dataVuota << "01/01/2025"
                                    << "Inserire una data valida.";
        QTest::newRow("data uguale all'iniziale") << "50"
                                                  << "01/01/2025"
                                                  << "01/01/2025"
                                                  << "Inserire una data posteriore alla data del versamento iniziale.";
        QTest::newRow("data precedente all'iniziale")
            << "50"
            << "31/12/2024"
            << "01/01/2025"
            << "Inserire una data posteriore alla data del versamento iniziale.";
        QTest::newRow("importo non valido") << "5 0"
                                            << "02/01/2025"
                                            << "01/01/2025"
                                            << "'5 0' is not a valid floating point value.";
        QTest::newRow("data inesistente") << "50"
                                          << "30/02/2025"
                                          << "01/01/2025"
                                          << "'30/02/2025' is not a valid date and time.";
        QTest::newRow("data iniziale non scritta")
            << "50"
            << "02/01/2025" << dataVuota << "'  /  /    ' is not a valid date and time.";
    }

    void inserisciRifiutato()
    {
        QFETCH(QString, importo);
        QFETCH(QString, dataMovimento);
        QFETCH(QString, dataIniziale);
        QFETCH(QString, messaggio);
        TChiudiModale chiudi;
        scrivi("Edatai", dataIniziale);
        memo("Mmovimento")->setPlainText("100");
        memo("Mdata")->setPlainText("01/03/2025");
        scrivi("Emovimento", importo);
        scrivi("Emovimentodata", dataMovimento);
        finestra->BInserisciClick();
        QCOMPARE(chiudi.testi(), QStringList{messaggio});
        // Both lists are checked, because a refusal that had already added to one of them would
        // leave amounts and dates out of step for the next calculation.
        QCOMPARE(righe("Mmovimento"), QStringList{"100"});
        QCOMPARE(righe("Mdata"), QStringList{"01/03/2025"});
    }

    void esciChiudeLaFinestra()
    {
        QTest::mouseClick(w<QPushButton>("Besci"), Qt::LeftButton);
        QVERIFY(!finestra->isVisible());
    }

    // Calcola tells a screen reader its three results with their captions, and leaves the focus
    // where it was.
    void calcolaAnnunciaIRisultati()
    {
        riempi("100", "01/01/2025", "110", "01/01/2026");
        edit("Emovimento")->setFocus();
        // Nothing has been announced yet, so the text found after the calculation can come only
        // from it.
        QCOMPARE(ultimoAnnuncio(finestra.get()), QString());
        finestra->bcalcolaClick();
        QCOMPARE(ultimoAnnuncio(finestra.get()), QStringLiteral("Periodo: 10, Semplice: 10, Composto: 10"));
        QCOMPARE(QApplication::focusWidget(), edit("Emovimento"));
    }

    // After a dialog the focus is where it was, even when the window comes back with another
    // field focused, as some window managers give it.
    void ilFuocoTornaDopoUnDialogo()
    {
        data("Edataf")->setFocus();
        // The callback moves the focus to Einiziale while the box is open, playing the part of the
        // window manager. Simply keeping the focus the window comes back with would therefore end
        // on the wrong field.
        TChiudiModale chiudi([this](QWidget*) { edit("Einiziale")->setFocus(); });
        finestra->BinformaClick();
        QCOMPARE(chiudi.visti.size(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), data("Edataf"));
    }

    // The focus shows as a frame that stands out from the control's own colour by 3:1, on a
    // movement list, where a thin caret was all, and on a command button, in a light and a dark
    // palette.
    void ilFuocoSiVede_data()
    {
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<QColor>("sfondo");
        for (const char* nome : {"Mdata", "Besci", "BitBtn2"}) {
            QTest::addRow("%s, chiara", nome) << nome << QColor(239, 239, 239);
            QTest::addRow("%s, scura", nome) << nome << QColor(53, 53, 53);
        }
    }
    void ilFuocoSiVede()
    {
        QFETCH(QString, controllo);
        QFETCH(QColor, sfondo);
        // The palette is derived from the single background colour, which gives the light and the
        // dark variants without depending on the desktop's theme. It is set before both pictures,
        // so the focus is the only thing changed between them.
        finestra->setPalette(QPalette(sfondo));
        QWidget* c = w(controllo);
        edit("Einiziale")->setFocus();
        const QImage senza = c->grab().toImage();
        c->setFocus();
        QVERIFY(c->hasFocus());
        const QImage con = c->grab().toImage();
        // Along the middle row, near the left edge, whatever else the style changes there.
        const int y = con.height() / 2;
        // Starts from 1, the contrast of two equal colours. The same pixel is compared without and
        // with the focus, and the largest ratio in the left quarter of the row is kept: a frame
        // one pixel wide is enough to reach 3, wherever the style draws it there.
        double massimo = 1;
        for (int x = 0; x < con.width() / 4; ++x)
            massimo = std::max(massimo, contrasto(con.pixel(x, y), senza.pixel(x, y)));
        QCOMPARE_GE(massimo, 3.0);
    }

    // The window reads as a window named by its title, not as a pane.
    void laFinestraSiLeggeComeFinestra()
    {
        QAccessibleInterface* accessibile = QAccessible::queryAccessibleInterface(finestra.get());
        QCOMPARE(accessibile->role(), QAccessible::Window);
        QCOMPARE(accessibile->text(QAccessible::Name), finestra->windowTitle());
    }

    void informazioniApreLaScatolaModale()
    {
        // The fields are filled only to check at the end that opening and closing the box left
        // them alone.
        riempi("100", "01/01/2025", "110", "01/01/2026");
        TChiudiModale chiudi;
        QTest::mouseClick(w<QPushButton>("Binforma"), Qt::LeftButton);
        QCOMPARE(chiudi.visti.size(), 1);
        QCOMPARE(chiudi.visti.front().titolo, QStringLiteral("Informazioni su..."));
        QVERIFY(chiudi.visti.front().modaleApplicazione);
        QCOMPARE(edit("Einiziale")->text(), QStringLiteral("100"));
        QCOMPARE(data("Edataf")->testo(), QStringLiteral("01/01/2026"));
    }

    void dateInteramenteVisibili()
    {
        // Where the windows' fonts are missing, the fallback must still fit a whole date in the
        // narrow date fields (frame and margins take about eight pixels).
        for (const char* nome : {"Edatai", "Edataf", "Emovimentodata"}) {
            TCampoData* campo = data(nome);
            QCOMPARE_LE(QFontMetrics(campo->font()).horizontalAdvance(QStringLiteral("01/01/2025")),
                        campo->width() - 8);
        }
    }

    void finestraFissa()
    {
        // The client area keeps its size; the menu bar above it makes the window taller.
        QWidget* area = w("Panel1")->parentWidget();
        // The area starts where the menu bar ends, so the positions of the controls inside it do
        // not depend on the bar's height. Panel1 closes it at the bottom: 480 + 48 = 528.
        QCOMPARE(area->geometry(), QRect(0, barra()->height(), 536, 528));
        QVERIFY(barra()->height() > 0);
        QCOMPARE(barra()->geometry(), QRect(0, 0, 536, barra()->height()));
        QCOMPARE(finestra->size(), QSize(536, 528 + barra()->height()));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(finestra->minimumSize(), finestra->maximumSize());
        QCOMPARE(finestra->pos(), QPoint(203, 17));
        QCOMPARE(finestra->windowTitle(), QStringLiteral("Morvela"));
        QVERIFY(!finestra->windowIcon().isNull());
        QCOMPARE(w("Panel1")->geometry(), QRect(0, 480, 536, 48));
        QVERIFY(w<QPushButton>("BitBtn2")->isDefault());
        QCOMPARE(memo("Mmovimento")->allineamento(), Qt::AlignRight);
        QCOMPARE(memo("Mdata")->allineamento(), Qt::AlignHCenter);
        QCOMPARE(memo("Mdata")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo("Mdata")->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }

    // Titles and entries are compared whole, so the ampersand that marks the Alt key, the ellipsis
    // character and the tab before the shortcut must match exactly. Calcola and Pulisci have no
    // shortcut, hence no tab.
    void barraDeiMenu_data()
    {
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QStringList>("attese");
        QTest::newRow("File") << "&File"
                              << QStringList{"Apri…\tCtrl+O",
                                             "Documenti recenti",
                                             "-",
                                             "Salva\tCtrl+S",
                                             "Salva con nome…\tCtrl+Shift+S",
                                             "-",
                                             "Importa movimenti…\tCtrl+I",
                                             "Incolla movimenti\tCtrl+Shift+V",
                                             "-",
                                             "Esci"};
        QTest::newRow("Calcolo") << "&Calcolo"
                                 << QStringList{"Calcola",
                                                "Dettaglio del calcolo…\tCtrl+D",
                                                "Anno per anno…\tCtrl+Y",
                                                "Copia risultati",
                                                "-",
                                                "Pulisci"};
        QTest::newRow("?") << "&?" << QStringList{"Informazioni su.."};
    }
    void barraDeiMenu()
    {
        QFETCH(QString, titolo);
        QFETCH(QStringList, attese);
        QMenu* trovato = nullptr;
        for (QAction* menu : barra()->actions())
            if (menu->text() == titolo) trovato = menu->menu();
        QVERIFY2(trovato, qPrintable(titolo));
        QCOMPARE(voci(trovato), attese);
        // The window's own actions, not copies: a shortcut answers once, and a change of one
        // (the recent documents, an action disabled) shows in every menu.
        const QList<QAction*> dellaFinestra = finestra->actions();
        for (QAction* azione : trovato->actions())
            if (!azione->shortcut().isEmpty()) QVERIFY2(dellaFinestra.contains(azione), qPrintable(azione->text()));
    }

    // No menu takes an Alt key that a button or a label of the window answers.
    void mnemoniciDistinti()
    {
        // Collects the Alt keys already in use: those of buttons, and those of labels with a
        // buddy, since a label without one passes the focus to nothing. "&File" gives Alt+F, for
        // example.
        QStringList dellaFinestra;
        for (QAbstractButton* pulsante : finestra->findChildren<QAbstractButton*>())
            dellaFinestra << QKeySequence::mnemonic(pulsante->text()).toString();
        for (QLabel* etichetta : finestra->findChildren<QLabel*>())
            if (etichetta->buddy()) dellaFinestra << QKeySequence::mnemonic(etichetta->text()).toString();
        // Text without a marked letter gives an empty sequence. Left in the list, it would match
        // any menu title that has no marked letter either and report a clash that is not there.
        dellaFinestra.removeAll(QString());
        for (QAction* menu : barra()->actions()) {
            const QString tasto = QKeySequence::mnemonic(menu->text()).toString();
            QVERIFY2(!dellaFinestra.contains(tasto), qPrintable(tasto));
        }
    }

    void leVociDelMenuPremonoIPulsanti()
    {
        riempi("100", "01/01/2025", "110", "01/01/2026");
        QAction* calcola = nullptr;
        QAction* pulisci = nullptr;
        // The entries are looked up by their visible text, so renaming one makes the check below
        // fail before a null action is triggered. Each title in the bar is expected to open a
        // menu.
        for (QAction* menu : barra()->actions())
            for (QAction* azione : menu->menu()->actions()) {
                if (azione->text() == "Calcola") calcola = azione;
                if (azione->text() == "Pulisci") pulisci = azione;
            }
        QVERIFY(calcola && pulisci);
        calcola->trigger();
        // Read between the two triggers, to show that Calcola really ran: labels empty from the
        // start would satisfy the last comparison anyway.
        QVERIFY(!etichette().front().isEmpty());
        pulisci->trigger();
        QCOMPARE(edit("Einiziale")->text(), QString());
        QCOMPARE(etichette(), QStringList({"", "", ""}));
    }

    // The texts are compared to the last space: "Data :" has one before the colon, and the group
    // titles end with one.
    void didascalie_data()
    {
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<QString>("testo");
        QTest::newRow("Label1") << "Label1"
                                << "Versamento iniziale:";
        QTest::newRow("Label3") << "Label3"
                                << "Data :";
        QTest::newRow("Label2") << "Label2"
                                << "Montante finale:";
        QTest::newRow("Label4") << "Label4"
                                << "Data :";
        QTest::newRow("GroupBox1") << "GroupBox1"
                                   << "Movimenti: ";
        QTest::newRow("BInserisci") << "BInserisci"
                                    << "Inserisci";
        QTest::newRow("Besci") << "Besci"
                               << "Esci";
        QTest::newRow("BitBtn2") << "BitBtn2"
                                 << "Calcola";
        QTest::newRow("Binforma") << "Binforma"
                                  << "Informazioni su..";
        QTest::newRow("BitBtn1") << "BitBtn1"
                                 << "Pulisci";
        QTest::newRow("GroupBox2") << "GroupBox2"
                                   << "Risultato: ";
        QTest::newRow("Label6") << "Label6"
                                << "Periodo:";
        QTest::newRow("Label9") << "Label9"
                                << "Semplice:";
        QTest::newRow("Label10") << "Label10"
                                 << "Composto:";
    }

    void didascalie()
    {
        QFETCH(QString, controllo);
        QFETCH(QString, testo);
        QWidget* c = w(controllo);
        // Three kinds of control carry a caption, each read by a different method. Whatever is
        // neither a label nor a push button is taken to be a group box, so a row naming some other
        // kind of control needs a branch of its own here.
        if (auto* etichetta = qobject_cast<QLabel*>(c))
            QCOMPARE(etichetta->text(), testo);
        else if (auto* pulsante = qobject_cast<QPushButton*>(c))
            QCOMPARE(pulsante->text(), testo);
        else
            QCOMPARE(qobject_cast<QGroupBox*>(c)->title(), testo);
    }

    // The names spoken by a screen reader say more than the captions. Both dates have the same
    // visible label, "Data :", and only the accessible name tells the initial one from the final
    // one; the lists and the panel of commands also need names of their own.
    void nomiAccessibili_data()
    {
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<QString>("nome");
        QTest::newRow("Einiziale") << "Einiziale"
                                   << "Versamento iniziale";
        QTest::newRow("Edatai") << "Edatai"
                                << "Data versamento iniziale";
        QTest::newRow("Efinale") << "Efinale"
                                 << "Montante finale";
        QTest::newRow("Edataf") << "Edataf"
                                << "Data montante finale";
        QTest::newRow("Emovimento") << "Emovimento"
                                    << "Importo movimento";
        QTest::newRow("Emovimentodata") << "Emovimentodata"
                                        << "Data movimento";
        QTest::newRow("Mmovimento") << "Mmovimento"
                                    << "Importi movimenti";
        QTest::newRow("Mdata") << "Mdata"
                               << "Date movimenti";
        QTest::newRow("Panel1") << "Panel1"
                                << "Comandi";
    }

    void nomiAccessibili()
    {
        QFETCH(QString, controllo);
        QFETCH(QString, nome);
        QAccessibleInterface* accessibile = QAccessible::queryAccessibleInterface(w(controllo));
        QVERIFY(accessibile);
        QCOMPARE(accessibile->text(QAccessible::Name), nome);
    }
};

// Supplies main(): it creates the application and runs the slots. The include after it brings in
// the meta-object code, needed because a class with Q_OBJECT is defined here and not in a header.
QTEST_MAIN(TestFormcalcolo)
#include "test_formcalcolo.moc"

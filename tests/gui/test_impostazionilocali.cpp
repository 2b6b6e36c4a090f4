// Locale settings read from Qt locales and from the environment's locale variables, category by
// category, and the window following a change of them.
#include <QMap>
#include <QTest>

#include "app/campodata.h"
#include "app/formcalcolo.h"
#include "localeqt/impostazionilocali.h"
#include "tests/comune/impostazioniitaliane.h"

namespace {

// Checks how the program derives its decimal sign, date order, separators and hour markers from a
// Qt locale or from locale variables, and that an open window takes up a change. The table-driven
// tests pair a slot of rows with a slot that fetches one row, converts it and compares fields as
// text. Those about variables pass a lookup function, so the process's own environment plays no
// part in them. Only the window test touches the real environment, through a guard object that
// must be built before the windows and outlive them.
const char* const variabiliLocale[] = {"LANG", "LC_ALL", "LC_NUMERIC", "LC_TIME", "LC_MESSAGES", "LANGUAGE"};

// Sets the process's locale variables for one test and puts the previous ones back, however the
// test ends.
class AmbienteDiProva {
public:
    // Starts from none of the listed variables, then sets only the given ones, so a value from the
    // machine running the test, such as an LC_ALL, can't override them. Names in valori should be
    // among variabiliLocale: the destructor clears and restores no others.
    explicit AmbienteDiProva(const QMap<QByteArray, QByteArray>& valori)
    {
        for (const char* nome : variabiliLocale) {
            // Saved before it is unset. The check for being set matters because qgetenv gives an
            // empty array both for a missing variable and for an empty one; without it a missing
            // variable would come back as an empty one.
            if (qEnvironmentVariableIsSet(nome)) prima_.insert(nome, qgetenv(nome));
            qunsetenv(nome);
        }
        imposta(valori);
    }
    // Unsets everything first because imposta only adds or overwrites: a variable the test set but
    // that was missing before, such as LC_TIME, would otherwise stay in force for the tests that
    // follow.
    ~AmbienteDiProva()
    {
        for (const char* nome : variabiliLocale) qunsetenv(nome);
        imposta(prima_);
    }
    // A copy would hold the same saved values and restore them at its own end, possibly while the
    // first object's test is still running.
    AmbienteDiProva(const AmbienteDiProva&) = delete;
    AmbienteDiProva& operator=(const AmbienteDiProva&) = delete;

    // Static, so a test can alter the environment midway while its guard object still holds the
    // values from before the test. Variables not named in valori keep what they have.
    static void imposta(const QMap<QByteArray, QByteArray>& valori)
    {
        for (auto i = valori.begin(); i != valori.end(); ++i) qputenv(i.key().constData(), i.value());
    }

private:
    // Holds just the variables that were set at construction; a listed name missing here was unset
    // and is left unset at the end.
    QMap<QByteArray, QByteArray> prima_;
};

}  // namespace

class TestImpostazioniLocali : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Apart from the C row, the expected texts follow Qt's locale data, in its pattern letters,
    // where M is the month. The C row expects defaults written with a small m instead.
    void daLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("decimale");
        QTest::addColumn<QString>("separatoreData");
        QTest::addColumn<QString>("ordine");
        QTest::addColumn<QString>("separatoreOra");
        QTest::newRow("C: i valori predefiniti") << "C"
                                                 << "."
                                                 << "/"
                                                 << "m/d/yy"
                                                 << ":";
        QTest::newRow("italiano") << "it_IT"
                                  << ","
                                  << "/"
                                  << "dd/MM/yy"
                                  << ":";
        QTest::newRow("inglese americano") << "en_US"
                                           << "."
                                           << "/"
                                           << "M/d/yy"
                                           << ":";
        QTest::newRow("tedesco") << "de_DE"
                                 << ","
                                 << "."
                                 << "dd.MM.yy"
                                 << ":";
        // The pattern has a blank after each dot, yet the separator expected is the dot alone.
        QTest::newRow("slovacco, separatore seguito da spazio") << "sk_SK"
                                                                << ","
                                                                << "."
                                                                << "d. M. yyyy"
                                                                << ":";
        // Here the dot separates both dates and hours, so a colon taken for granted between hours
        // and minutes would fail on this row.
        QTest::newRow("finlandese, punto nell'ora") << "fi_FI"
                                                    << ","
                                                    << "."
                                                    << "d.M.yyyy"
                                                    << ".";
    }

    void daLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, decimale);
        QFETCH(QString, separatoreData);
        QFETCH(QString, ordine);
        QFETCH(QString, separatoreOra);
        const morvela::Impostazioni i = impostazioniDaLocale(QLocale(locale));
        QCOMPARE(QString::fromStdString(i.separatoreDecimale), decimale);
        QCOMPARE(QString::fromStdString(i.separatoreData), separatoreData);
        QCOMPARE(QString::fromStdString(i.formatoDataBreve), ordine);
        QCOMPARE(QString::fromStdString(i.separatoreOra), separatoreOra);
    }

    // The tests, benchmarks and fuzz targets that need no window use these settings by hand.
    void italianeComeLeLeggeLaFinestra()
    {
        // Fields are compared one by one, so a difference in a field not named here would go
        // unnoticed.
        const morvela::Impostazioni qt = impostazioniDaLocale(QLocale(QLocale::Italian, QLocale::Italy));
        const morvela::Impostazioni aMano = impostazioniItaliane();
        QCOMPARE(qt.separatoreDecimale, aMano.separatoreDecimale);
        QCOMPARE(qt.separatoreData, aMano.separatoreData);
        QCOMPARE(qt.formatoDataBreve, aMano.formatoDataBreve);
        QCOMPARE(qt.separatoreOra, aMano.separatoreOra);
        QCOMPARE(qt.simboloAM, aMano.simboloAM);
        QCOMPARE(qt.simboloPM, aMano.simboloPM);
    }

    void marcatoriDelleOre_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("am");
        QTest::addColumn<QString>("pm");
        QTest::newRow("C") << "C"
                           << "AM"
                           << "PM";
        // The markers keep their final dot, as the locale writes them.
        QTest::newRow("finlandese") << "fi_FI"
                                    << "ap."
                                    << "ip.";
    }

    void marcatoriDelleOre()
    {
        QFETCH(QString, locale);
        QFETCH(QString, am);
        QFETCH(QString, pm);
        const morvela::Impostazioni i = impostazioniDaLocale(QLocale(locale));
        QCOMPARE(QString::fromStdString(i.simboloAM), am);
        QCOMPARE(QString::fromStdString(i.simboloPM), pm);
    }

    // Numbers follow LC_NUMERIC and dates LC_TIME, LC_ALL over both and LANG under both; the
    // language of texts (LC_MESSAGES) decides nothing.
    void dallAmbiente_data()
    {
        QTest::addColumn<QString>("variabili");  // NOME=valore, separated by blanks
        QTest::addColumn<QString>("decimale");
        QTest::addColumn<QString>("ordine");
        QTest::addColumn<QString>("separatoreOra");
        QTest::newRow("nessuna variabile: C") << ""
                                              << "."
                                              << "m/d/yy"
                                              << ":";
        QTest::newRow("LANG=C, numeri e date italiani") << "LANG=C LC_NUMERIC=it_IT.UTF-8 LC_TIME=it_IT.UTF-8"
                                                        << ","
                                                        << "dd/MM/yy"
                                                        << ":";
        QTest::newRow("LANG italiano, LC_MESSAGES=C") << "LANG=it_IT.UTF-8 LC_MESSAGES=C"
                                                      << ","
                                                      << "dd/MM/yy"
                                                      << ":";
        QTest::newRow("numeri italiani, date americane") << "LANG=C LC_NUMERIC=it_IT.UTF-8 LC_TIME=en_US.UTF-8"
                                                         << ","
                                                         << "M/d/yy"
                                                         << ":";
        // LC_TIME decides the hour separator along with the date order: both are Finnish here,
        // while the decimal point comes from LANG.
        QTest::newRow("numeri da LANG, date finlandesi") << "LANG=en_US.UTF-8 LC_TIME=fi_FI.UTF-8"
                                                         << "."
                                                         << "d.M.yyyy"
                                                         << ".";
        // C is a choice like the others, not a missing value: LC_TIME=C gives the default date
        // order even though LANG is Italian.
        QTest::newRow("date C, numeri italiani da LANG") << "LANG=it_IT.UTF-8 LC_TIME=C"
                                                         << ","
                                                         << "m/d/yy"
                                                         << ":";
        QTest::newRow("LC_ALL=C sopra le categorie") << "LC_ALL=C LC_NUMERIC=it_IT.UTF-8 LC_TIME=it_IT.UTF-8"
                                                     << "."
                                                     << "m/d/yy"
                                                     << ":";
        QTest::newRow("LC_ALL tedesco sopra LANG=C") << "LANG=C LC_ALL=de_DE.UTF-8"
                                                     << ","
                                                     << "dd.MM.yy"
                                                     << ":";
        // An LC_ALL that is set but empty must not hide the categories: the comma comes from
        // LC_NUMERIC, and the date, with neither LC_TIME nor LANG, falls back to C.
        QTest::newRow("LC_ALL vuoto come non impostato") << "LC_ALL= LC_NUMERIC=de_DE.UTF-8"
                                                         << ","
                                                         << "m/d/yy"
                                                         << ":";
        QTest::newRow("POSIX") << "LANG=POSIX"
                               << "."
                               << "m/d/yy"
                               << ":";
        // The part after @ must not stop the name from being recognised as de_DE.
        QTest::newRow("modificatore dopo il nome") << "LANG=de_DE@euro"
                                                   << ","
                                                   << "dd.MM.yy"
                                                   << ":";
    }

    void dallAmbiente()
    {
        QFETCH(QString, variabili);
        QFETCH(QString, decimale);
        QFETCH(QString, ordine);
        QFETCH(QString, separatoreOra);
        QMap<QString, QString> valori;
        // Cuts at the first equals sign: "LC_TIME=C" gives LC_TIME and C, while "LC_ALL=" gives
        // LC_ALL with an empty value.
        for (const QString& assegnazione : variabili.split(u' ', Qt::SkipEmptyParts))
            valori.insert(assegnazione.section(u'=', 0, 0), assegnazione.section(u'=', 1));
        // The lookup answers from the row's map, with a null string for names the row leaves out.
        // QLocale::c() is the locale used when nothing is set.
        const morvela::Impostazioni i = impostazioniDellAmbiente(
            [&](const char* nome) { return valori.value(QString::fromLatin1(nome)); }, QLocale::c());
        QCOMPARE(QString::fromStdString(i.separatoreDecimale), decimale);
        QCOMPARE(QString::fromStdString(i.formatoDataBreve), ordine);
        QCOMPARE(QString::fromStdString(i.separatoreOra), separatoreOra);
    }

    // With none of the variables set, the locale given for that case decides (C, or Windows'
    // regional settings); any variable set is still read over it.
    void senzaVariabili()
    {
        const QLocale italiano(QLocale::Italian, QLocale::Italy);
        const morvela::Impostazioni nessuna = impostazioniDellAmbiente([](const char*) { return QString(); }, italiano);
        QCOMPARE(QString::fromStdString(nessuna.separatoreDecimale), QStringLiteral(","));
        QCOMPARE(QString::fromStdString(nessuna.formatoDataBreve), QStringLiteral("dd/MM/yy"));

        // Only LC_NUMERIC names a locale, so the decimal sign turns American while the date order
        // stays with the Italian fallback: each category falls back by itself.
        const morvela::Impostazioni numeriAmericani = impostazioniDellAmbiente(
            [](const char* nome) { return QString::fromLatin1(qstrcmp(nome, "LC_NUMERIC") == 0 ? "en_US.UTF-8" : ""); },
            italiano);
        QCOMPARE(QString::fromStdString(numeriAmericani.separatoreDecimale), QStringLiteral("."));
        QCOMPARE(QString::fromStdString(numeriAmericani.formatoDataBreve), QStringLiteral("dd/MM/yy"));
    }

    // A window on the system's settings takes the new ones when told the locale changed; one
    // with settings of its own keeps them.
    void finestraSegueIlCambioDiLocale()
    {
        // Declared before the windows: the first one reads these variables when built, and as
        // locals are destroyed in reverse order, both windows are gone before the old values
        // return.
        AmbienteDiProva ambiente({{"LANG", "C"}, {"LC_TIME", "it_IT.UTF-8"}});
        TFormcalcolo diSistema;
        TFormcalcolo fissa(impostazioniItaliane());
        auto* data = diSistema.findChild<TCampoData*>("Emovimentodata");
        auto* dataFissa = fissa.findChild<TCampoData*>("Emovimentodata");
        // An empty date field shows its mask: two blanks for the day, two for the month and four
        // for the year, with the locale's separator between them.
        QCOMPARE(data->testo(), QStringLiteral("  /  /    "));

        // Changing a variable notifies nobody, so the test sends the LocaleChange event itself.
        // LANG stays C; only LC_TIME moves from Italian to German, which turns the slashes into
        // dots.
        AmbienteDiProva::imposta({{"LC_TIME", "de_DE.UTF-8"}});
        QEvent cambio(QEvent::LocaleChange);
        // sendEvent delivers at once and takes no ownership, so the event can live on the stack,
        // serve both windows, and the fields can be compared right after.
        QCoreApplication::sendEvent(&diSistema, &cambio);
        QCoreApplication::sendEvent(&fissa, &cambio);
        QCOMPARE(data->testo(), QStringLiteral("  .  .    "));
        QCOMPARE(dataFissa->testo(), QStringLiteral("  /  /    "));
    }
};

// The window test needs the application object this macro creates. The moc file is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestImpostazioniLocali)
#include "test_impostazionilocali.moc"

// The window's Calcola beside the calculation's on the same movement lists, so that the cost the
// window adds (reading the two lists, showing the results) can be read off as a ratio; and what a
// user waits for when pasting long lists, adding to them, pasting one very long line, opening the
// breakdown or opening a document.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextDocument>
#include <memory>

#include "app/campodata.h"
#include "app/formcalcolo.h"
#include "app/memo.h"
#include "calcolo/calcolo.h"
#include "importa/importa.h"
#include "tests/comune/impostazioniitaliane.h"
#include "tests/comune/incolla.h"

namespace {

// The lists as another program would put them on the clipboard, with Windows line ends.
// Deposits and withdrawals alternate, so the capital stays near the initial deposit.
QString importi(int quanti)
{
    QString testo;
    for (int i = 0; i < quanti; ++i) testo += i % 2 == 0 ? QStringLiteral("25,5\r\n") : QStringLiteral("-25,5\r\n");
    return testo;
}

QString date(int quanti)
{
    QString testo;
    for (int i = 0; i < quanti; ++i)
        testo += QDate(2000, 1, 1).addDays(i % 9000).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("\r\n");
    return testo;
}

// The main window with the four main fields filled and the two lists pasted in.
class FinestraPiena {
public:
    explicit FinestraPiena(int movimenti) : finestra(impostazioniItaliane())
    {
        finestra.findChild<QLineEdit*>(QStringLiteral("Einiziale"))->setText(QStringLiteral("10000"));
        finestra.findChild<TCampoData*>(QStringLiteral("Edatai"))->impostaTesto(QStringLiteral("01/01/2000"));
        finestra.findChild<QLineEdit*>(QStringLiteral("Efinale"))->setText(QStringLiteral("25000,5"));
        finestra.findChild<TCampoData*>(QStringLiteral("Edataf"))->impostaTesto(QStringLiteral("31/12/2025"));
        incolla(memo("Mmovimento"), importi(movimenti));
        incolla(memo("Mdata"), date(movimenti));
        finestra.show();
        QApplication::processEvents();
    }

    TMemo* memo(const QString& nome) { return finestra.findChild<TMemo*>(nome); }

    // The same texts as the calculation reads them, without the window.
    morvela::Campi campi()
    {
        morvela::Campi campi;
        campi.Einiziale = "10000";
        campi.Edatai = "01/01/2000";
        campi.Efinale = "25000,5";
        campi.Edataf = "31/12/2025";
        campi.Mmovimento = memo(QStringLiteral("Mmovimento"))->righe();
        campi.Mdata = memo(QStringLiteral("Mdata"))->righe();
        return campi;
    }

    TFormcalcolo finestra;
};

// A failing input would open a modal box and stop the benchmark: the lists are checked first.
bool calcolabile(morvela::Campi campi, benchmark::State& state)
{
    try {
        morvela::Calcolo(impostazioniItaliane()).bcalcolaClick(campi);
    } catch (const morvela::Errore& errore) {
        state.SkipWithError(errore.what());
        return false;
    }
    return true;
}

void BM_CalcolaNucleo(benchmark::State& state)
{
    FinestraPiena piena(static_cast<int>(state.range(0)));
    morvela::Campi campi = piena.campi();
    if (!calcolabile(campi, state)) return;
    morvela::Calcolo calcolo(impostazioniItaliane());
    for (auto _ : state) {
        calcolo.bcalcolaClick(campi);
        benchmark::DoNotOptimize(campi.Label8);
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CalcolaFinestra(benchmark::State& state)
{
    FinestraPiena piena(static_cast<int>(state.range(0)));
    if (!calcolabile(piena.campi(), state)) return;
    for (auto _ : state) piena.finestra.bcalcolaClick();
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Ctrl+D on the same lists: Calcola noting its stretches, the breakdown's cross-checks and texts,
// and the table's columns sized over every row; the window is opened once and then refilled.
void BM_ApriDettaglio(benchmark::State& state)
{
    FinestraPiena piena(static_cast<int>(state.range(0)));
    if (!calcolabile(piena.campi(), state)) return;
    QAction* dettaglio = nullptr;
    for (QAction* azione : piena.finestra.actions())
        if (azione->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_D)) dettaglio = azione;
    for (auto _ : state) {
        dettaglio->trigger();
        QApplication::processEvents();
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Calcola while the breakdown stays open: the window refills it with every run. Its time beside
// BM_CalcolaFinestra's is what the open breakdown adds to each Calcola.
void BM_CalcolaDettaglioAperto(benchmark::State& state)
{
    FinestraPiena piena(static_cast<int>(state.range(0)));
    if (!calcolabile(piena.campi(), state)) return;
    for (QAction* azione : piena.finestra.actions())
        if (azione->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_D)) azione->trigger();
    QApplication::processEvents();
    for (auto _ : state) {
        piena.finestra.bcalcolaClick();
        QApplication::processEvents();
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Reading the two lists alone, the part of the window's Calcola that grows with them.
void BM_LeggiRighe(benchmark::State& state)
{
    FinestraPiena piena(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(piena.memo(QStringLiteral("Mmovimento"))->righe());
        benchmark::DoNotOptimize(piena.memo(QStringLiteral("Mdata"))->righe());
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_IncollaRighe(benchmark::State& state)
{
    const QString testo = importi(static_cast<int>(state.range(0)));
    TMemo lista;
    lista.resize(137, 305);
    lista.show();
    for (auto _ : state) {
        incolla(&lista, testo);
        QApplication::processEvents();
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Inserisci on lists already this long: only one line is added to each.
void BM_Inserisci(benchmark::State& state)
{
    FinestraPiena piena(static_cast<int>(state.range(0)));
    piena.finestra.findChild<QLineEdit*>(QStringLiteral("Emovimento"))->setText(QStringLiteral("7,25"));
    piena.finestra.findChild<TCampoData*>(QStringLiteral("Emovimentodata"))->impostaTesto(QStringLiteral("03/03/2010"));
    for (auto _ : state) {
        piena.finestra.BInserisciClick();
        QApplication::processEvents();
    }
    state.SetComplexityN(state.range(0));
}

// One line of this many digits pasted into a list, laid out and drawn.
void BM_RigaLunga(benchmark::State& state)
{
    const QString testo(static_cast<qsizetype>(state.range(0)), u'7');
    TMemo lista;
    lista.resize(137, 305);
    lista.show();
    for (auto _ : state) {
        incolla(&lista, testo);
        lista.repaint();
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Opening a document of this many movements, from the file to the filled and drawn window.
void BM_ApriDocumento(benchmark::State& state)
{
    // The recent documents go to a settings file of the benchmark's own, not to the user's.
    QTemporaryDir cartella;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, cartella.path());
    const QString percorso = cartella.filePath(QStringLiteral("lungo.morvela"));
    {
        const QStringList righeImporti = importi(static_cast<int>(state.range(0))).split(QStringLiteral("\r\n"));
        const QStringList righeDate = date(static_cast<int>(state.range(0))).split(QStringLiteral("\r\n"));
        QString testo = QStringLiteral("01/01/2000;10000\n");
        for (qsizetype i = 0; i < state.range(0); ++i) testo += righeDate[i] + u';' + righeImporti[i] + u'\n';
        testo += QStringLiteral("31/12/2025;25000,5\n");
        QFile file(percorso);
        if (!file.open(QIODevice::WriteOnly) || file.write(testo.toUtf8()) < 0) state.SkipWithError("file non scritto");
    }
    TFormcalcolo finestra(impostazioniItaliane());
    finestra.show();
    for (auto _ : state) {
        finestra.apriDocumento(percorso);
        finestra.repaint();
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The import dialog on a bank export of this many rows: reading it, the preview shown and drawn,
// and the rows turned into the lists' lines.
void BM_ImportaAnteprima(benchmark::State& state)
{
    const QStringList righeImporti = importi(static_cast<int>(state.range(0))).split(QStringLiteral("\r\n"));
    const QStringList righeDate = date(static_cast<int>(state.range(0))).split(QStringLiteral("\r\n"));
    QString testo = QStringLiteral("Data operazione;Descrizione;Importo\n");
    for (qsizetype i = 0; i < state.range(0); ++i)
        testo += righeDate[i] + QStringLiteral(";Versamento mensile;") + righeImporti[i] + u'\n';
    const std::string byte = testo.toStdString();
    for (auto _ : state) {
        TImporta dialogo(byte, impostazioniItaliane());
        dialogo.show();
        dialogo.repaint();
        benchmark::DoNotOptimize(dialogo.righe());
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

constexpr auto ms = benchmark::kMillisecond;

BENCHMARK(BM_CalcolaNucleo)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(ms)->Complexity(benchmark::oN);
BENCHMARK(BM_CalcolaFinestra)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(ms)->Complexity(benchmark::oN);
BENCHMARK(BM_ApriDettaglio)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(ms)->Complexity(benchmark::oN);
BENCHMARK(BM_CalcolaDettaglioAperto)->RangeMultiplier(10)->Range(1000, 100000)->Unit(ms)->Complexity(benchmark::oN);
BENCHMARK(BM_LeggiRighe)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(ms)->Complexity(benchmark::oN);
BENCHMARK(BM_IncollaRighe)->RangeMultiplier(10)->Range(1000, 100000)->Unit(ms)->Complexity(benchmark::oN);
BENCHMARK(BM_Inserisci)->RangeMultiplier(10)->Range(1000, 100000)->Unit(ms);
BENCHMARK(BM_ApriDocumento)->RangeMultiplier(10)->Range(1000, 100000)->Unit(ms)->Complexity(benchmark::oN);
BENCHMARK(BM_ImportaAnteprima)->RangeMultiplier(10)->Range(1000, 100000)->Unit(ms)->Complexity(benchmark::oN);
BENCHMARK(BM_RigaLunga)->RangeMultiplier(10)->Range(1000, 100000)->Unit(ms)->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv)
{
    // No display is needed to time the window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

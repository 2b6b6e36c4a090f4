// A timed run of the breakdown's PDF report: for each count of movements given, the time to
// calculate and write it, the file's size and pages, and the process's peak memory. With
// --scuro the application runs under a dark palette, which the paper must ignore.
//   bench_report [--scuro] [--cartella DIR] 10 1000 100000
#include <sys/resource.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

#include "calcolo/dettaglio.h"
#include "dettaglio/dettaglio.h"
#include "tests/comune/impostazioniitaliane.h"

namespace {

// Deposits and withdrawals in turn from 2000, twenty a day, of amounts that vary in width.
morvela::Campi campi(int movimenti)
{
    morvela::Campi c;
    c.Einiziale = "10000";
    c.Edatai = "01/01/2000";
    const QDate inizio(2000, 1, 2);
    long long netto = 10000;
    for (int i = 0; i < movimenti; ++i) {
        const int importo = i % 2 ? -(50 + i % 7) : 100 + (i % 13) * 37;
        netto += importo;
        c.Mmovimento.push_back(std::to_string(importo) + (i % 2 ? "" : ",25"));
        c.Mdata.push_back(inizio.addDays(i / 20).toString("dd/MM/yyyy").toStdString());
    }
    // A gain of a tenth of what was paid in.
    c.Efinale = std::to_string(netto + netto / 10) + ",75";
    c.Edataf = inizio.addDays(movimenti / 20 + 30).toString("dd/MM/yyyy").toStdString();
    return c;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication applicazione(argc, argv);
    QStringList argomenti = QApplication::arguments().mid(1);
    QString cartella = QDir::tempPath();
    if (argomenti.removeAll(QStringLiteral("--scuro"))) {
        QPalette scura(QColor(220, 220, 220), QColor(45, 45, 45));
        scura.setColor(QPalette::Base, QColor(30, 30, 30));
        scura.setColor(QPalette::Text, QColor(220, 220, 220));
        QApplication::setPalette(scura);
    }
    if (const qsizetype i = argomenti.indexOf(QStringLiteral("--cartella")); i >= 0 && i + 1 < argomenti.size()) {
        cartella = argomenti[i + 1];
        argomenti.remove(i, 2);
    }
    std::printf("%10s %10s %12s %8s %12s\n", "movimenti", "secondi", "byte", "pagine", "picco MiB");
    for (const QString& numero : argomenti) {
        const int movimenti = numero.toInt();
        QElapsedTimer tempo;
        tempo.start();
        TDettaglio finestra;
        finestra.imposta(morvela::calcolaDettaglio(campi(movimenti), impostazioniItaliane()), impostazioniItaliane());
        const QString percorso = QDir(cartella).filePath(QStringLiteral("report-%1.pdf").arg(movimenti));
        if (!finestra.salvaPdf(percorso)) return 1;
        const double secondi = tempo.elapsed() / 1000.0;
        QFile pdf(percorso);
        pdf.open(QIODevice::ReadOnly);
        const QByteArray contenuto = pdf.readAll();
        const auto pagine = contenuto.count("/Type /Page") - contenuto.count("/Type /Pages");
        rusage uso{};
        getrusage(RUSAGE_SELF, &uso);
        std::printf("%10d %10.2f %12lld %8lld %12.1f\n",
                    movimenti,
                    secondi,
                    static_cast<long long>(contenuto.size()),
                    static_cast<long long>(pagine),
                    uso.ru_maxrss / 1024.0);
        std::fflush(stdout);
    }
    return 0;
}

// Takes the pictures of the program for scripts/screenshot.sh: starts Morvela as the program
// does, fills in an investment with one movement, clicks "Calcola" and saves the screen with the
// main window, then opens the about box and saves it too; last it adds a withdrawal, calculates
// again and saves the breakdown window opened by a double click on a result; then it pastes a
// bank statement with a row it cannot read and saves the import dialog.
// Usage: morvela_foto <directory> [scuro]; with "scuro" the windows take a dark palette and the
// pictures' names end in "-scuro".
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/avvio.h"
#include "app/campodata.h"
#include "app/documenti.h"
#include "app/formcalcolo.h"
#include "app/importamovimenti.h"

namespace {

QString cartella;
bool scuro = false;

void salva(QWidget* finestra, const QString& nome)
{
    const QPixmap schermo = finestra->screen()->grabWindow(0);
    const QString percorso = QDir(cartella).filePath(nome + (scuro ? "-scuro.png" : ".png"));
    // The grab is in the display's pixels, the window's frame in the scaled ones.
    const QRectF cornice = finestra->frameGeometry();
    const qreal scala = schermo.devicePixelRatio();
    schermo.copy(QRectF(cornice.topLeft() * scala, cornice.size() * scala).toRect()).save(percorso);
    std::printf("%s\n", qPrintable(percorso));
}

// A date in the order and with the separator of the window's date fields (day first here).
QString data(TFormcalcolo& f, const char* g, const char* m, const char* a)
{
    return QStringList{g, m, a}.join(f.findChild<TCampoData*>("Edatai")->testo().mid(2, 1));
}

void compila(TFormcalcolo& f)
{
    f.findChild<QLineEdit*>("Einiziale")->setText("100");
    f.findChild<TCampoData*>("Edatai")->impostaTesto(data(f, "01", "01", "2025"));
    f.findChild<QLineEdit*>("Efinale")->setText("160");
    f.findChild<TCampoData*>("Edataf")->impostaTesto(data(f, "01", "01", "2026"));
    f.findChild<QLineEdit*>("Emovimento")->setText("50");
    f.findChild<TCampoData*>("Emovimentodata")->impostaTesto(data(f, "02", "07", "2025"));
    f.BInserisciClick();
    f.bcalcolaClick();
}

void apriDettaglio(TFormcalcolo& f)
{
    f.findChild<QLineEdit*>("Emovimento")->setText("-30");
    f.findChild<TCampoData*>("Emovimentodata")->impostaTesto(data(f, "01", "10", "2025"));
    f.BInserisciClick();
    f.bcalcolaClick();
    QLabel* risultato = f.findChild<QLabel*>("Label5");
    QMouseEvent doppioClic(QEvent::MouseButtonDblClick,
                           QPointF(1, 1),
                           risultato->mapToGlobal(QPointF(1, 1)),
                           Qt::LeftButton,
                           Qt::LeftButton,
                           Qt::NoModifier);
    QApplication::sendEvent(risultato, &doppioClic);
}

// Opens the import dialog on pasted rows, one of them with a date that does not exist; the
// dialog is modal, so this returns once it is closed.
void incollaEstratto(TFormcalcolo& f)
{
    QMimeData righe;
    righe.setText(
        QStringLiteral("Estratto conto n. 123\n\n"
                       "Data;Descrizione;Importo\n"
                       "02/01/2025;Bonifico al fondo;-1.000,00\n"
                       "31/02/2025;Operazione con data errata;-5,00\n"
                       "15/03/2025;Accredito cedole;12,50\n"
                       "01/07/2025;Riscatto quote;1.234,56\n"));
    f.findChild<TImportaMovimenti*>()->incolla(&righe);
}

}  // namespace

int main(int argc, char** argv)
{
    cartella = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    scuro = argc > 2 && qstrcmp(argv[2], "scuro") == 0;
    // The pictures show the windows where they first open, not where a user left them: settings
    // in a file of their own, not in the registry where Windows keeps the program's.
    QTemporaryDir impostazioni;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, impostazioni.path());
    // Nor with a recovery copy that a run stopped halfway left to offer back.
    qputenv("XDG_DATA_HOME", QFile::encodeName(impostazioni.filePath(QStringLiteral("dati"))));
    // The program alone, without the folder as a document to open.
    int soloProgramma = 1;
    return eseguiMorvela(soloProgramma, argv, [](TFormcalcolo& f) {
        // A palette computed from a dark button colour, as a dark desktop theme gives.
        if (scuro) QApplication::setPalette(QPalette(QColor(53, 53, 53)));
        compila(f);
        QTimer::singleShot(800, &f, [&f] {
            salva(&f, "morvela-principale");
            QTimer::singleShot(800, &f, [&f] {
                QWidget* informa = QApplication::activeModalWidget();
                salva(informa, "morvela-informazioni");
                informa->close();
                apriDettaglio(f);
                QTimer::singleShot(800, &f, [&f] {
                    salva(f.findChild<QWidget*>("Dettaglio"), "morvela-dettaglio");
                    QTimer::singleShot(800, &f, [&f] {
                        QWidget* importa = QApplication::activeModalWidget();
                        salva(importa, "morvela-importa");
                        importa->close();
                    });
                    incollaEstratto(f);
                    // What was typed for the pictures is not kept: closing asks nothing.
                    f.findChild<TDocumenti*>()->lasciaSenzaChiedere();
                    f.close();
                });
            });
            f.BinformaClick();
        });
    });
}

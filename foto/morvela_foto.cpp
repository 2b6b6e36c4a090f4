// Takes the pictures of the program for scripts/screenshot.sh: starts Morvela as the program
// does, fills in an investment with one movement, clicks "Calcola" and saves the screen with the
// main window, then opens the about box and saves it too. Usage: morvela_foto <directory>.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "app/avvio.h"
#include "app/campodata.h"
#include "app/formcalcolo.h"

namespace {

QString cartella;

void salva(QWidget* finestra, const QString& nome)
{
    const QPixmap schermo = finestra->screen()->grabWindow(0);
    const QString percorso = QDir(cartella).filePath(nome);
    schermo.copy(finestra->frameGeometry()).save(percorso);
    std::printf("%s\n", qPrintable(percorso));
}

void compila(TFormcalcolo& f)
{
    const QString separatore = f.findChild<TCampoData*>("Edatai")->testo().mid(2, 1);
    const auto data = [&](const char* g, const char* m, const char* a) { return QStringList{g, m, a}.join(separatore); };
    f.findChild<QLineEdit*>("Einiziale")->setText("100");
    f.findChild<TCampoData*>("Edatai")->impostaTesto(data("01", "01", "2025"));
    f.findChild<QLineEdit*>("Efinale")->setText("160");
    f.findChild<TCampoData*>("Edataf")->impostaTesto(data("01", "01", "2026"));
    f.findChild<QLineEdit*>("Emovimento")->setText("50");
    f.findChild<TCampoData*>("Emovimentodata")->impostaTesto(data("02", "07", "2025"));
    f.BInserisciClick();
    f.bcalcolaClick();
}

}  // namespace

int main(int argc, char** argv)
{
    cartella = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    return eseguiMorvela(argc, argv, [](TFormcalcolo& f) {
        compila(f);
        QTimer::singleShot(800, &f, [&f] {
            salva(&f, "morvela-principale.png");
            QTimer::singleShot(800, &f, [&f] {
                QWidget* informa = QApplication::activeModalWidget();
                salva(informa, "morvela-informazioni.png");
                informa->close();
                f.close();
            });
            f.BinformaClick();
        });
    });
}

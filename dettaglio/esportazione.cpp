// What the breakdown window's buttons take away: the sheet to the clipboard, a CSV file and the
// PDF report. Files are written through QSaveFile, so a write that fails midway leaves the file
// the user chose as it was.
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QSaveFile>

#include "dettaglio/dettaglio.h"
#include "dettaglio/paginapdf.h"
#include "dettaglio/testohtml.h"
#include "ui_dettaglio.h"

namespace {

// Spreadsheets take a CSV without this mark for the system's legacy code page and garble the
// "×", "÷" and accented letters of the captions.
constexpr char marcaUtf8[] = "\xEF\xBB\xBF";

}  // namespace

void TDettaglio::BCopiaClick()
{
    const auto foglio = morvela::foglioDettaglio(*testi);
    auto* dati = new QMimeData;
    dati->setText(QString::fromStdString(morvela::foglioComeTesto(foglio, '\t')));
    dati->setHtml(htmlFoglio(foglio));
    QGuiApplication::clipboard()->setMimeData(dati);
}

void TDettaglio::BSalvaCsvClick()
{
    chiediESalva(QStringLiteral("Salva il dettaglio in CSV"),
                 QStringLiteral("dettaglio-del-calcolo.csv"),
                 QStringLiteral("File CSV (*.csv);;Tutti i file (*)"),
                 &TDettaglio::salvaCsv);
}

void TDettaglio::BSalvaPdfClick()
{
    chiediESalva(QStringLiteral("Salva il dettaglio in PDF"),
                 QStringLiteral("dettaglio-del-calcolo.pdf"),
                 QStringLiteral("Documenti PDF (*.pdf);;Tutti i file (*)"),
                 &TDettaglio::salvaPdf);
}

void TDettaglio::chiediESalva(const QString& titolo,
                              const QString& nomeFile,
                              const QString& filtro,
                              bool (TDettaglio::*salva)(const QString&))
{
    const QString percorso = QFileDialog::getSaveFileName(this, titolo, QDir(cartella).filePath(nomeFile), filtro);
    if (percorso.isEmpty()) return;
    cartella = QFileInfo(percorso).absolutePath();
    (this->*salva)(percorso);
}

bool TDettaglio::salvaCsv(const QString& percorso)
{
    const std::string testo = marcaUtf8 + morvela::foglioComeTesto(morvela::foglioDettaglio(*testi), ';');
    QSaveFile file(percorso);
    if (file.open(QIODevice::WriteOnly) &&
        file.write(testo.data(), static_cast<qint64>(testo.size())) == static_cast<qint64>(testo.size()) &&
        file.commit())
        return true;
    segnalaErrore(percorso, file.errorString());
    return false;
}

bool TDettaglio::salvaPdf(const QString& percorso)
{
    QSaveFile file(percorso);
    if (file.open(QIODevice::WriteOnly) && scriviPaginaPdf(file, *testi, *ui->Grafico) && file.commit()) return true;
    segnalaErrore(percorso, file.errorString());
    return false;
}

void TDettaglio::segnalaErrore(const QString& percorso, const QString& motivo)
{
    QMessageBox::critical(this,
                          windowTitle(),
                          QStringLiteral("Il file \"%1\" non è stato salvato: %2.\n\nIl dettaglio resta aperto: "
                                         "si può salvarlo altrove.")
                              .arg(QDir::toNativeSeparators(percorso), motivo));
}

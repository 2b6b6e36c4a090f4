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

#include "accessibile/annuncio.h"
#include "accessibile/ritornofuoco.h"
#include "dettaglio/dettaglio.h"
#include "dettaglio/paginapdf.h"
#include "dettaglio/separatorecsv.h"
#include "dettaglio/testohtml.h"
#include "documento/importazione/scrittoretabella.h"
#include "fileqt/cartelladialoghi.h"
#include "fileqt/salvataggio.h"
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
    annuncia(this, QStringLiteral("Dettaglio copiato negli appunti"));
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
    const TRitornoFuoco ritorno;
    QFileDialog dialogo(this, titolo, QDir(cartellaDialoghi()).filePath(nomeFile), filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed bare takes the extension of the kind chosen, before the dialog asks whether to
    // replace a file; "Tutti i file" keeps the name as typed.
    const QString estensione = QFileInfo(nomeFile).suffix();
    const QString filtroTipo = filtro.section(QStringLiteral(";;"), 0, 0);
    dialogo.setDefaultSuffix(estensione);
    connect(&dialogo, &QFileDialog::filterSelected, &dialogo, [&](const QString& scelto) {
        dialogo.setDefaultSuffix(scelto == filtroTipo ? estensione : QString());
    });
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return;
    QString percorso = dialogo.selectedFiles().constFirst();
    // A platform dialog may hand the name back bare: then the extension is added here, and so is
    // the question the dialog could not ask about the file that name now means.
    if (dialogo.selectedNameFilter() == filtroTipo && QFileInfo(percorso).suffix().isEmpty()) {
        percorso += QLatin1Char('.') + estensione;
        if (QFileInfo::exists(percorso) &&
            QMessageBox::question(
                this,
                titolo,
                QStringLiteral("Il file \"%1\" esiste già. Sostituirlo?").arg(QDir::toNativeSeparators(percorso))) !=
                QMessageBox::Yes)
            return;
    }
    ricordaCartellaDialoghi(percorso);
    (this->*salva)(percorso);
}

bool TDettaglio::salvaCsv(const QString& percorso)
{
    const std::string testo = marcaUtf8 + morvela::foglioComeTesto(morvela::foglioDettaglio(*testi), separatoreCsv());
    return scrivi(percorso, [&](QIODevice& file) {
        return file.write(testo.data(), static_cast<qint64>(testo.size())) == static_cast<qint64>(testo.size());
    });
}

bool TDettaglio::salvaPdf(const QString& percorso)
{
    return scrivi(percorso, [&](QIODevice& file) { return scriviReportPdf(file, *testi, *ui->Grafico); });
}

bool TDettaglio::scrivi(const QString& percorso, const std::function<bool(QIODevice&)>& contenuto)
{
    const std::optional<QString> perche = salvaFile(percorso, contenuto);
    if (!perche) {
        annuncia(this, QStringLiteral("Salvato in «%1»").arg(QFileInfo(percorso).fileName()));
        return true;
    }
    QMessageBox::critical(this,
                          windowTitle(),
                          QStringLiteral("Il file \"%1\" non è stato salvato: %2.\n\nIl dettaglio resta aperto: "
                                         "si può salvarlo altrove.")
                              .arg(QDir::toNativeSeparators(percorso), *perche));
    return false;
}

// The import dialog opened from the window, and its rows written into the movement lists.
#include "app/importamovimenti.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>
#include <utility>
#include <vector>

#include "accessibile/annuncio.h"
#include "accessibile/ritornofuoco.h"
#include "app/memo.h"
#include "app/mostraerrore.h"
#include "documento/esportazione.h"
#include "documento/fileregolare.h"
#include "documento/sorgente.h"
#include "fileqt/cartelladialoghi.h"
#include "importa/importa.h"

namespace {

// The cells of the first table in the HTML, a line per row and a tab between cells, as a
// spreadsheet copies them; empty when there is no table.
QString tabellaDaHtml(const QString& html)
{
    QTextDocument documento;
    documento.setHtml(html);
    // The walk stops at the first block that lies inside a table, so text before it, such as a
    // heading, is skipped.
    for (QTextBlock blocco = documento.begin(); blocco.isValid(); blocco = blocco.next()) {
        QTextCursor cursore(blocco);
        const QTextTable* tabella = cursore.currentTable();
        if (!tabella) continue;
        QStringList righe;
        // Rows and columns are those of the table's grid. A merged cell comes back at each
        // position it covers, so its text repeats and the columns after it stay aligned.
        for (int riga = 0; riga < tabella->rows(); ++riga) {
            QStringList celle;
            for (int colonna = 0; colonna < tabella->columns(); ++colonna) {
                const QTextTableCell cella = tabella->cellAt(riga, colonna);
                QTextCursor dentro = cella.firstCursorPosition();
                // The anchor stays at the cell's start, so the selection spans the whole cell,
                // however many paragraphs it has.
                dentro.setPosition(cella.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                // A line break inside a cell would start another row.
                celle << dentro.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char(' ')).trimmed();
            }
            righe << celle.join(QLatin1Char('\t'));
        }
        return righe.join(QLatin1Char('\n'));
    }
    return {};
}

// The list's lines with those after the last written one left out.
std::vector<std::string> righeScritte(const TMemo* lista)
{
    // Only trailing lines that are empty or all blanks go; one in the middle stays, because a
    // line's position pairs an amount with its date. "100", "", "50", " " gives three lines.
    std::vector<std::string> righe = lista->righe();
    while (!righe.empty() && righe.back().find_first_not_of(' ') == std::string::npos) righe.pop_back();
    return righe;
}

}  // namespace

// The window owns this object, which owns the two actions. The settings are kept as a function,
// not a value, so each import asks for the current ones.
TImportaMovimenti::TImportaMovimenti(QWidget* finestra,
                                     std::array<TMemo*, 2> liste,
                                     std::function<morvela::Impostazioni()> impostazioni)
    : QObject(finestra),
      finestra_(finestra),
      liste_(liste),
      impostazioni_(std::move(impostazioni)),
      azioneImporta_(new QAction(QStringLiteral("Importa movimenti…"), this)),
      azioneIncolla_(new QAction(QStringLiteral("Incolla movimenti"), this))
{
    azioneImporta_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    azioneIncolla_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    // The shortcuts work only once the actions belong to a widget, here the window itself.
    finestra->addActions({azioneImporta_, azioneIncolla_});
    connect(azioneImporta_, &QAction::triggered, this, &TImportaMovimenti::importaScegliendo);
    connect(azioneIncolla_, &QAction::triggered, this, [this] { incolla(QApplication::clipboard()->mimeData()); });
}

void TImportaMovimenti::importaScegliendo()
{
    const TRitornoFuoco ritorno;
    const QString percorso =
        QFileDialog::getOpenFileName(finestra_,
                                     QStringLiteral("Importa movimenti"),
                                     cartellaDialoghi(),
                                     QStringLiteral("Estratti conto (*.csv *.txt *.tsv);;Tutti i file (*)"));
    // An empty path means the choice was cancelled: the remembered folder stays as it was.
    if (percorso.isEmpty()) return;
    ricordaCartellaDialoghi(percorso);
    importaFile(percorso);
}

void TImportaMovimenti::importaFile(const QString& percorso, const QString& nonDocumento)
{
    const std::string nome = percorso.toStdString();
    std::string byte;
    try {
        // A FIFO or a device is refused before it is opened: opening one can wait for ever.
        morvela::richiediFileRegolare(nome);
        byte = morvela::leggiEsportazione(nome);
    } catch (const morvela::ErroreSorgente& errore) {
        mostraErrore(finestra_,
                     QFileInfo(percorso).fileName() + QStringLiteral(": ") + QString::fromStdString(errore.motivo()));
        return;
    }
    importa(std::move(byte), TImporta::Origine::File, nonDocumento);
}

// An HTML table is preferred to plain text, which is the fallback when the HTML has no table. Null
// data ends in the same message as an empty clipboard.
void TImportaMovimenti::incolla(const QMimeData* dati)
{
    QString testo;
    if (dati && dati->hasHtml()) testo = tabellaDaHtml(dati->html());
    if (testo.isEmpty() && dati && dati->hasText()) testo = dati->text();
    // Trimming serves the test alone: importa() gets the text whole, so a leading tab, which marks
    // an empty first cell, survives.
    if (testo.trimmed().isEmpty()) {
        mostraErrore(finestra_, QStringLiteral("Negli appunti non ci sono righe da incollare"));
        return;
    }
    importa(testo.toStdString(), TImporta::Origine::Appunti);
}

// Files and copied rows both end here. Nothing is written to the lists until the dialog has closed
// with an outcome other than Annullato.
void TImportaMovimenti::importa(std::string byte, TImporta::Origine origine, const QString& nonDocumento)
{
    TImporta dialogo(std::move(byte), impostazioni_(), origine, finestra_);
    if (!nonDocumento.isEmpty()) dialogo.mostraPercheNonDocumento(nonDocumento);
    {
        // The inner block ends ritorno as soon as the dialog closes, before the lists change and
        // the result is announced.
        const TRitornoFuoco ritorno;
        dialogo.exec();
    }
    if (dialogo.esito() == TImporta::Esito::Annullato) return;
    TImporta::Righe nuove = dialogo.righe();
    std::vector<std::string> importi;
    std::vector<std::string> date;
    // For any other outcome the two vectors stay empty, so the new rows replace what the lists
    // held.
    if (dialogo.esito() == TImporta::Esito::Aggiungi) {
        // The new rows pair with each other: the shorter list is made as long as the other first.
        importi = righeScritte(liste_[0]);
        date = righeScritte(liste_[1]);
        // With three amounts and two dates, the dates gain an empty third line and the first new
        // row is the fourth in both lists.
        const std::size_t lunghezza = std::max(importi.size(), date.size());
        importi.resize(lunghezza);
        date.resize(lunghezza);
    }
    importi.insert(importi.end(), nuove.importi.begin(), nuove.importi.end());
    date.insert(date.end(), nuove.date.begin(), nuove.date.end());
    liste_[0]->impostaRighe(importi);
    liste_[1]->impostaRighe(date);
    std::vector<morvela::Documento::Descrizione> descrizioni;
    // The three vectors share an index, one per imported row; rows without a description are left
    // out.
    for (std::size_t i = 0; i < nuove.descrizioni.size(); ++i)
        if (!nuove.descrizioni[i].empty())
            descrizioni.push_back(
                {morvela::Documento::nessunMovimento, nuove.date[i], nuove.importi[i], nuove.descrizioni[i]});
    // Emitted after both lists are set, so a receiver already finds the new lines in them.
    if (!descrizioni.empty()) Q_EMIT descrizioniImportate(descrizioni);
    // The count is of the new rows alone, not of the lines the lists now hold.
    annuncia(finestra_,
             (origine == TImporta::Origine::Appunti ? QStringLiteral("Movimenti incollati: %1")
                                                    : QStringLiteral("Movimenti importati: %1"))
                 .arg(nuove.importi.size()));
}

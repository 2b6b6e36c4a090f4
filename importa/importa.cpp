// The import dialog: the choices go to the importer as options, and its answer back to the
// preview, the notes and the list of refused rows.
#include "importa/importa.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <utility>

#include "accessibile/rigacorrente.h"
#include "accessibile/segnofuoco.h"
#include "calcolo/errore.h"
#include "documento/importazione/tabella.h"
#include "documento/importazione/testodata.h"
#include "importa/modellocelle.h"
#include "schermo/entroloschermo.h"
#include "ui_importa.h"

namespace {

using morvela::Codifica;
using morvela::FormaData;
using morvela::FormaNumero;

// The item whose data is this value, or the first one.
void scegli(QComboBox* scelta, const QVariant& valore)
{
    scelta->setCurrentIndex(std::max(0, scelta->findData(valore)));
}

// An empty combo box has index -1, which would turn into a huge column number when made unsigned;
// it becomes column 0 instead.
std::size_t colonnaScelta(const QComboBox* scelta)
{
    return static_cast<std::size_t>(std::max(0, scelta->currentIndex()));
}

// The choices that hold whatever the table is: the sign and the order.
morvela::OpzioniImportazione soloSegnoEOrdine(const morvela::OpzioniImportazione& scelte)
{
    // Starts from fresh options and copies two of them, so an option added later is dropped here
    // unless it is copied as well.
    morvela::OpzioniImportazione restano;
    restano.segnoInvertito = scelte.segnoInvertito;
    restano.ordinaPerData = scelte.ordinaPerData;
    return restano;
}

}  // namespace

// Takes over the bytes and keeps them for the dialog's whole life, because each change of a choice
// parses them again from the start. The lists of encodings, separators and formats are filled once
// here; the lists of columns depend on the table and are filled again after each successful
// reading.
TImporta::TImporta(std::string byte, morvela::Impostazioni impostazioni, Origine origine, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::Importa>()),
      modello_(new TModelloCelle(this)),
      byte_(std::move(byte)),
      impostazioni_(std::move(impostazioni))
{
    ui->setupUi(this);
    segnaFuocoDaSubito(*this);
    if (origine == Origine::Appunti)
        ui->etichettaAnteprima->setText(QStringLiteral("&Anteprima delle righe incollate:"));
    // The preview and the refused rows are item views, which a screen reader does not name from
    // their captions as it does a field: they take their captions' words.
    for (QLabel* didascalia : {ui->etichettaAnteprima, ui->etichettaScartate})
        didascalia->buddy()->setAccessibleName(QString(didascalia->text()).remove(QLatin1Char('&')).chopped(1));
    ui->anteprima->setModel(modello_);
    rigaCorrenteVisibile(ui->anteprima);
    rigaCorrenteVisibile(ui->scartate);
    modello_->usaTavolozza(palette());
    ui->anteprima->verticalHeader()->setDefaultSectionSize(ui->anteprima->fontMetrics().height() + 6);
    // Columns as wide as their first rows need: measuring every row of a long export would cost.
    ui->anteprima->horizontalHeader()->setResizeContentsPrecision(100);
    // The value travels as the item's data: scegli finds the item by it and the handlers cast it
    // back, so the order of the items is free to change.
    for (Codifica codifica : {Codifica::Utf8, Codifica::Utf8ConBom, Codifica::Windows1252})
        ui->codifica->addItem(QString::fromStdString(morvela::nomeCodifica(codifica)), static_cast<int>(codifica));
    for (char separatore : morvela::separatoriNoti)
        ui->separatore->addItem(QString::fromStdString(morvela::nomeSeparatore(separatore)), separatore);
    for (FormaData forma : {FormaData::GiornoMeseAnno, FormaData::MeseGiornoAnno, FormaData::AnnoMeseGiorno}) {
        // The name is a string_view, so its size is passed along rather than relying on a closing
        // NUL.
        const std::string_view nome = morvela::nomeFormaData(forma);
        ui->formaData->addItem(QString::fromUtf8(nome.data(), static_cast<qsizetype>(nome.size())),
                               static_cast<int>(forma));
    }
    for (FormaNumero forma : {FormaNumero::VirgolaDecimale, FormaNumero::PuntoDecimale}) {
        const std::string_view nome = morvela::nomeFormaNumero(forma);
        ui->formaNumero->addItem(QString::fromUtf8(nome.data(), static_cast<qsizetype>(nome.size())),
                                 static_cast<int>(forma));
    }
    // The first reading comes last: it selects items by their data, so the lists above must be
    // filled already.
    collega();
    rileggi();
}

void TImporta::mostraPercheNonDocumento(const QString& motivo)
{
    ui->motivoDocumento->setText(QStringLiteral("Il file non si apre come documento di Morvela (%1): "
                                                "se è un estratto conto, se ne possono importare i movimenti.")
                                     .arg(motivo));
    ui->motivoDocumento->setVisible(true);
}

// Defined here, where ui_importa.h is included, because the unique_ptr can delete Ui::Importa only
// where that type is complete.
TImporta::~TImporta() = default;

void TImporta::showEvent(QShowEvent* evento)
{
    // The available area is reduced by the window's frame before it limits the size, since size()
    // does not count the frame.
    resize(size().boundedTo(screen()->availableGeometry().size().shrunkBy(corniceDi(*this))));
    entroLoSchermo(*this);
    QDialog::showEvent(evento);
}

void TImporta::changeEvent(QEvent* evento)
{
    // The model's colours come from the palette handed to it, so a switch between a light and a
    // dark desktop has to pass it on again.
    if (evento->type() == QEvent::PaletteChange) modello_->usaTavolozza(palette());
    QDialog::changeEvent(evento);
}

void TImporta::collega()
{
    // Binds a control to the method that records its choice, then reads again; the order matters,
    // as rileggi parses with what scelte_ holds by then. The combo boxes use activated, which only
    // the user's action emits, while valueChanged and toggled also fire when code sets the value:
    // hence the blockers in mostraScelte.
    const auto cambia = [this](auto* controllo, auto segnale, void (TImporta::*scelta)()) {
        connect(controllo, segnale, this, [this, scelta] {
            (this->*scelta)();
            rileggi();
        });
    };
    cambia(ui->codifica, &QComboBox::activated, &TImporta::sceltaCodifica);
    cambia(ui->separatore, &QComboBox::activated, &TImporta::sceltaSeparatore);
    cambia(ui->rigaIntestazione, &QSpinBox::valueChanged, &TImporta::sceltaIntestazione);
    cambia(ui->colonnaData, &QComboBox::activated, &TImporta::sceltaColonnaData);
    cambia(ui->dueColonne, &QCheckBox::toggled, &TImporta::sceltaDueColonne);
    cambia(ui->colonnaImporto, &QComboBox::activated, &TImporta::sceltaColonnaImporto);
    cambia(ui->colonnaEntrate, &QComboBox::activated, &TImporta::sceltaEntrateUscite);
    cambia(ui->colonnaUscite, &QComboBox::activated, &TImporta::sceltaEntrateUscite);
    // The two formats, the sign and the order each replace a single option and leave the columns
    // as they are, so they need no method of their own.
    connect(ui->formaData, &QComboBox::activated, this, [this] {
        scelte_.formaData = static_cast<FormaData>(ui->formaData->currentData().toInt());
        rileggi();
    });
    connect(ui->formaNumero, &QComboBox::activated, this, [this] {
        scelte_.formaNumero = static_cast<FormaNumero>(ui->formaNumero->currentData().toInt());
        rileggi();
    });
    connect(ui->segnoInvertito, &QCheckBox::toggled, this, [this](bool invertito) {
        scelte_.segnoInvertito = invertito;
        rileggi();
    });
    connect(ui->ordinaPerData, &QCheckBox::toggled, this, [this](bool ordina) {
        scelte_.ordinaPerData = ordina;
        rileggi();
    });
    connect(ui->aggiungi, &QPushButton::clicked, this, [this] { chiudiCon(Esito::Aggiungi); });
    connect(ui->sostituisci, &QPushButton::clicked, this, [this] { chiudiCon(Esito::Sostituisci); });
    connect(ui->annulla, &QPushButton::clicked, this, &QDialog::reject);
}

// A choice made anew leaves what was read through it to be detected again: another separator
// makes other columns, another header row other names.
void TImporta::sceltaCodifica()
{
    const auto codifica = static_cast<Codifica>(ui->codifica->currentData().toInt());
    // Separator, header row, columns and formats all go, since they were found in text decoded the
    // other way.
    scelte_ = soloSegnoEOrdine(scelte_);
    scelte_.codifica = codifica;
}

void TImporta::sceltaSeparatore()
{
    // The encoding is put back after the reset because the separator is looked for in the decoded
    // text and does not affect it.
    const auto codifica = scelte_.codifica;
    scelte_ = soloSegnoEOrdine(scelte_);
    scelte_.codifica = codifica;
    scelte_.separatore = static_cast<char>(ui->separatore->currentData().toInt());
}

void TImporta::sceltaIntestazione()
{
    scelte_.rigaIntestazione = static_cast<std::size_t>(ui->rigaIntestazione->value());
}

void TImporta::sceltaColonnaData()
{
    scelte_.colonnaData = colonnaScelta(ui->colonnaData);
    // The format belonged to the previous column; the new one may write its dates in another
    // order.
    scelte_.formaData.reset();
}

void TImporta::sceltaDueColonne()
{
    // The choice is taken from the combo boxes as they stand, which mostraScelte has filled with
    // suggestions even while they were disabled. With the amount read from column index 3 of a
    // wider table, ticking the box starts from 3 for entrate and 4 for uscite.
    if (ui->dueColonne->isChecked()) {
        sceltaEntrateUscite();
    } else {
        sceltaColonnaImporto();
    }
}

void TImporta::sceltaColonnaImporto()
{
    // The single amount column and the pair exclude each other: setting either clears the other,
    // here and in sceltaEntrateUscite. The number format is detected again for the new column.
    scelte_.colonnaImporto = colonnaScelta(ui->colonnaImporto);
    scelte_.colonneEntrateUscite.reset();
    scelte_.formaNumero.reset();
}

void TImporta::sceltaEntrateUscite()
{
    // Serves both combo boxes, since the pair is one option and must be given whole whichever of
    // the two has changed.
    scelte_.colonneEntrateUscite.emplace(colonnaScelta(ui->colonnaEntrate), colonnaScelta(ui->colonnaUscite));
    scelte_.colonnaImporto.reset();
    scelte_.formaNumero.reset();
}

// Every change of a choice ends here. The bytes are parsed with the current choices, the model
// takes the result, and mostra brings the rest of the dialog in line with it. When the importer
// throws, letta stays empty and its message goes to the summary.
void TImporta::rileggi()
{
    std::optional<morvela::Importazione> letta;
    try {
        letta = morvela::importa(byte_, scelte_);
    } catch (const morvela::Errore& errore) {
        ui->riepilogo->setText(QString::fromStdString(errore.messaggio()) + QLatin1Char('.'));
    }
    // The model becomes the owner of the result, and mostra and righe read it back from there, so
    // this has to come before mostra.
    modello_->mostra(std::move(letta));
    mostra();
}

void TImporta::mostra()
{
    const morvela::Importazione* letta = modello_->importazione();
    // The widths are measured afresh on the new cells, then cut to 24 digits' width; narrower
    // columns keep their own.
    ui->anteprima->resizeColumnsToContents();
    // A title line in the first cell would push the amounts out of sight; cut short, it still
    // shows what it is.
    const int larghezzaMassima = ui->anteprima->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 24;
    for (int colonna = 0; colonna < modello_->columnCount(); ++colonna)
        ui->anteprima->setColumnWidth(colonna, std::min(ui->anteprima->columnWidth(colonna), larghezzaMassima));
    // Cleared before the early return below, so that a failed reading does not leave the previous
    // one's notes and refused rows on show.
    ui->scartate->clear();
    ui->note->clear();
    // Both ways of accepting need at least one movement; a table whose rows were all refused can
    // still be adjusted or cancelled.
    ui->aggiungi->setEnabled(letta && !letta->movimenti.empty());
    ui->sostituisci->setEnabled(ui->aggiungi->isEnabled());
    // After a failure the controls keep what the user set, ready to be changed, and the summary
    // keeps the message rileggi wrote.
    if (!letta) return;
    mostraScelte(letta->rilevamento);
    QStringList note;
    for (const std::string& nota : letta->rilevamento.note) note << QString::fromStdString(nota);
    ui->note->setText(note.join(QLatin1Char('\n')));
    for (const morvela::RigaScartata& scartata : letta->scartate) {
        ui->scartate->addItem(
            QStringLiteral("Riga %1: %2").arg(scartata.riga).arg(QString::fromStdString(scartata.motivo)));
    }
    ui->riepilogo->setText(QStringLiteral("Movimenti da importare: %1. Righe scartate: %2.")
                               .arg(letta->movimenti.size())
                               .arg(letta->scartate.size()));
}

void TImporta::mostraScelte(const morvela::Rilevamento& rilevamento)
{
    // Showing what was read is no choice of the user's.
    const QList<QWidget*> controlli{ui->codifica,
                                    ui->separatore,
                                    ui->rigaIntestazione,
                                    ui->colonnaData,
                                    ui->dueColonne,
                                    ui->colonnaImporto,
                                    ui->colonnaEntrate,
                                    ui->colonnaUscite,
                                    ui->formaData,
                                    ui->formaNumero};
    // The blockers last until the method returns. Without them setValue and setChecked would run
    // the handlers, which would record detected values as the user's choices and start another
    // reading from inside this one.
    std::vector<std::unique_ptr<QSignalBlocker>> bloccati;
    for (QWidget* controllo : controlli) bloccati.push_back(std::make_unique<QSignalBlocker>(controllo));

    scegli(ui->codifica, static_cast<int>(rilevamento.codifica));
    scegli(ui->separatore, rilevamento.separatore);
    // The maximum goes first because a spin box cuts its value to its range: with an old maximum
    // of 5, header row 8 would show as 5.
    ui->rigaIntestazione->setMaximum(static_cast<int>(rilevamento.celle.size()));
    ui->rigaIntestazione->setValue(static_cast<int>(rilevamento.rigaIntestazione));
    QStringList colonne;
    // People see columns counted from 1, while the options count from 0: index 2 with the header
    // Importo reads "3: Importo", and without a header "Colonna 3". The size is tested first, as
    // there may be fewer headers than columns.
    for (int colonna = 0; colonna < modello_->columnCount(); ++colonna) {
        const auto indice = static_cast<std::size_t>(colonna);
        colonne << (indice < rilevamento.intestazioni.size() && !rilevamento.intestazioni[indice].empty()
                        ? QStringLiteral("%1: %2")
                              .arg(colonna + 1)
                              .arg(QString::fromStdString(rilevamento.intestazioni[indice]))
                        : QStringLiteral("Colonna %1").arg(colonna + 1));
    }
    const auto riempi = [&colonne](QComboBox* scelta, std::optional<std::size_t> colonna) {
        // Filling an emptied combo box selects its first item, which is what remains when no
        // column is given.
        scelta->clear();
        scelta->addItems(colonne);
        if (colonna) scelta->setCurrentIndex(static_cast<int>(*colonna));
    };
    riempi(ui->colonnaData, rilevamento.colonnaData);
    // A detected entrate column is what tells the two-column layout from the single one, and it
    // decides which combo boxes are enabled below.
    const bool due = rilevamento.colonnaEntrate.has_value();
    ui->dueColonne->setChecked(due);
    // The amount column stays on the one read, and the other two suggest it and the next.
    const std::size_t importo = rilevamento.colonnaImporto.value_or(rilevamento.colonnaEntrate.value_or(0));
    // All three lists get a selection, even those about to be disabled, because sceltaDueColonne
    // reads them when the box is toggled. The suggestion for uscite stops at the last column: with
    // 5 columns and the amount at index 4, it is 4 again.
    riempi(ui->colonnaImporto, importo);
    riempi(ui->colonnaEntrate, rilevamento.colonnaEntrate.value_or(importo));
    riempi(ui->colonnaUscite,
           rilevamento.colonnaUscite.value_or(std::min<std::size_t>(importo + 1, colonne.size() - 1)));
    ui->colonnaImporto->setEnabled(!due);
    ui->colonnaEntrate->setEnabled(due);
    ui->colonnaUscite->setEnabled(due);
    scegli(ui->formaData, static_cast<int>(rilevamento.formaData));
    scegli(ui->formaNumero, static_cast<int>(rilevamento.formaNumero));
}

void TImporta::chiudiCon(Esito esito)
{
    // Stored before accept, which ends the dialog and notifies whoever is listening, so that the
    // outcome can already be read by then.
    esito_ = esito;
    accept();
}

// Turns the last reading into text in the user's locale, whatever forms the imported file used.
// The three lists run in parallel: the same index in each belongs to the same movement, so they
// must grow together. They stay empty if the last reading failed.
TImporta::Righe TImporta::righe() const
{
    Righe righe;
    const morvela::Importazione* letta = modello_->importazione();
    if (!letta) return righe;
    for (const morvela::MovimentoImportato& movimento : letta->movimenti) {
        righe.date.push_back(morvela::testoData(movimento.data, impostazioni_));
        righe.importi.push_back(morvela::importoATesto(movimento.importo, impostazioni_));
        righe.descrizioni.push_back(movimento.descrizione);
    }
    return righe;
}

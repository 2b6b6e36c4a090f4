// Opening and saving documents from the main window, the recent list and the title.
#include "app/documenti.h"

#include <QAction>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <algorithm>
#include <memory>

#include "accessibile/annuncio.h"
#include "accessibile/ritornofuoco.h"
#include "app/importamovimenti.h"
#include "app/memo.h"
#include "app/mostraerrore.h"
#include "documento/fileregolare.h"
#include "documento/fineanno.h"
#include "documento/lettorefile.h"
#include "documento/scrittorefile.h"
#include "documento/sorgente.h"
#include "fileqt/cartelladialoghi.h"
#include "fileqt/salvataggio.h"

namespace {

// Moves a document between the window's fields and the disk, asks before typed data is lost and
// keeps the recent list. Reading goes through leggiDocumento into a Sorgente, which mostraAperto
// puts into the fields and contenuto_; saving goes from leggi_ through testoDi to salvaFile. Both
// end in aperto, which records the state that later edits are compared with. Edits reach
// aggiornaModificato, which sets the window's modified flag, and daSalvare answers from that flag
// once a document is open. The open dialog, the recent list, a dropped document and the window's
// close go through possoLasciare first.
constexpr char chiaveRecenti[] = "documenti/recenti";
constexpr char filtroDocumenti[] = "Documenti Morvela (*.morvela)";
// The save dialog compares the chosen filter with this very text to pick the suffix, so
// setNameFilters has to be given the same string.
constexpr char filtroTesto[] = "Testo (*.txt)";
constexpr char filtroTutti[] = "Tutti i file (*)";

constexpr char suggerimentoListe[] =
    "Ctrl+O: apri un documento. Ctrl+S: salva. Ctrl+Maiusc+S: salva con nome.\n"
    "Ctrl+I: importa movimenti. Ctrl+Maiusc+V: incolla movimenti.\n"
    "Clic destro: anche i documenti recenti.";

QString nomeDi(const QString& percorso)
{
    return QFileInfo(percorso).fileName();
}

// Whether a field or a list holds anything typed: blanks and a date field's separators are not.
bool scritto(const QString& testo)
{
    // One letter or digit is enough: a date of "  /  /    " gives false and " 1/  /    " gives
    // true. Punctuation alone, such as "-", counts as nothing typed.
    return std::any_of(testo.begin(), testo.end(), [](QChar carattere) { return carattere.isLetterOrNumber(); });
}

// The local files among what is dragged: only one document can be open at a time, so only one.
QString fileTrascinato(const QMimeData* dati)
{
    // The empty string tells eventFilter that the drag is not a document, and the event goes on to
    // the control under the pointer, so dragging text into a field still works.
    if (!dati || !dati->hasUrls()) return {};
    const QList<QUrl> indirizzi = dati->urls();
    if (indirizzi.size() != 1 || !indirizzi.front().isLocalFile()) return {};
    return indirizzi.front().toLocalFile();
}

}  // namespace

// Needs the window's controls to exist already, as they are connected and watched from here. The
// importer is given the member impostazioni_ and not the parameter, which has been moved from by
// then; that relies on impostazioni_ being declared before importazione_ in the class.
TDocumenti::TDocumenti(QWidget* finestra,
                       Controlli campi,
                       std::function<morvela::Campi()> leggi,
                       std::function<void(const morvela::Campi&)> riempi,
                       std::function<morvela::Impostazioni()> impostazioni)
    : QObject(finestra),
      finestra_(finestra),
      campi_(campi),
      leggi_(std::move(leggi)),
      riempi_(std::move(riempi)),
      impostazioni_(std::move(impostazioni)),
      importazione_(new TImportaMovimenti(finestra, campi.liste, impostazioni_)),
      azioneApri_(new QAction(QStringLiteral("Apri…"), this)),
      azioneSalva_(new QAction(QStringLiteral("Salva"), this)),
      azioneSalvaConNome_(new QAction(QStringLiteral("Salva con nome…"), this)),
      menuRecenti_(new QMenu(QStringLiteral("Documenti recenti"), finestra))
{
    azioneApri_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    azioneSalva_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    azioneSalvaConNome_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // A shortcut answers while its action belongs to a widget, so adding the three to the window
    // makes the keys work with no menu open.
    finestra->addActions({azioneApri_, azioneSalva_, azioneSalvaConNome_});
    connect(azioneApri_, &QAction::triggered, this, &TDocumenti::apriScegliendo);
    connect(azioneSalva_, &QAction::triggered, this, &TDocumenti::salva);
    connect(azioneSalvaConNome_, &QAction::triggered, this, &TDocumenti::salvaConNome);
    riempiRecenti();
    connect(importazione_,
            &TImportaMovimenti::descrizioniImportate,
            this,
            [this](const std::vector<morvela::Documento::Descrizione>& descrizioni) {
                // Kept in contenuto_, which testoDi hands to the writer, as the window has no
                // field for descriptions.
                contenuto_.descrizioni.insert(contenuto_.descrizioni.end(), descrizioni.begin(), descrizioni.end());
            });

    finestra->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(finestra, &QWidget::customContextMenuRequested, this, [this](const QPoint& posizione) {
        QMenu menu(finestra_);
        mostraMenu(finestra_, posizione, &menu);
    });
    for (TMemo* lista : campi.liste) {
        lista->setToolTip(QString::fromUtf8(suggerimentoListe));
        lista->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(lista, &QWidget::customContextMenuRequested, this, [this, lista](const QPoint& posizione) {
            // The list's own edit actions first, as its standard menu has them.
            std::unique_ptr<QMenu> menu(lista->createStandardContextMenu(posizione));
            menu->addSeparator();
            // The call returns once the menu is closed, so the unique_ptr holds the menu as long
            // as it is on screen and deletes it afterwards.
            mostraMenu(lista, posizione, menu.get());
        });
        connect(lista, &QPlainTextEdit::textChanged, this, [this] {
            // The flag stays up even if the edit is undone by hand: unlike the four fields, the
            // lists are not compared again until the next open or save clears it.
            listeCambiate_ = true;
            aggiornaModificato();
        });
    }
    for (QLineEdit* campo : campi.campi) connect(campo, &QLineEdit::textChanged, this, &TDocumenti::aggiornaModificato);

    // Closing asks to save first; a document dropped on any control opens, rather than go
    // into a field as the text of its address.
    finestra->setAcceptDrops(true);
    finestra->installEventFilter(this);
    // Drag events go to the control under the pointer, not to the window, hence a filter on the
    // children at any depth. Widgets created after this loop are not watched.
    for (QWidget* figlio : finestra->findChildren<QWidget*>()) figlio->installEventFilter(this);
}

QList<QAction*> TDocumenti::azioni() const
{
    return QList<QAction*>{azioneApri_, azioneSalva_, azioneSalvaConNome_} + importazione_->azioni() +
           QList<QAction*>{menuRecenti_->menuAction()};
}

// Adding the actions does not hand over their ownership, so the caller may destroy the menu after
// the call and offer the same actions again in the next one.
void TDocumenti::mostraMenu(QWidget* dove, const QPoint& posizione, QMenu* menu)
{
    menu->addActions(azioni());
    menu->exec(dove->mapToGlobal(posizione));
}

// The texts as the fields show them, date separators included. They serve for comparing and for
// finding out whether something is typed; what is written to a file comes from leggi_ instead.
std::array<QString, 4> TDocumenti::testiCampi() const
{
    std::array<QString, 4> testi;
    for (std::size_t i = 0; i < testi.size(); ++i) testi[i] = campi_.campi[i]->text();
    return testi;
}

// Works the flag out afresh from the recorded state. With "100" saved, typing "1005" marks the
// document, and going back to "100" unmarks it if lists and valuations are unchanged. An untitled
// window is not marked here; daSalvare looks at its fields instead.
void TDocumenti::aggiornaModificato()
{
    finestra_->setWindowModified(!documento_.isEmpty() && (listeCambiate_ || testiCampi() != salvati_ ||
                                                           contenuto_.valutazioni() != valutazioniSalvate_));
    // An edit takes back the answer given through lasciaSenzaChiedere, so the next close asks
    // again.
    scartato_ = false;
    // Sent after the flag and scartato_ are set, so that a listener calling daSalvare gets the new
    // answer.
    Q_EMIT cambiato();
}

bool TDocumenti::daSalvare() const
{
    if (scartato_) return false;
    if (!documento_.isEmpty()) return finestra_->isWindowModified();
    // With no document the modified flag stays down, so the fields and lists themselves are
    // searched for something typed.
    const std::array<QString, 4> testi = testiCampi();
    return std::any_of(testi.begin(), testi.end(), scritto) ||
           std::any_of(campi_.liste.begin(), campi_.liste.end(), [](const TMemo* lista) {
               return scritto(lista->toPlainText());
           });
}

void TDocumenti::lasciaSenzaChiedere()
{
    scartato_ = true;
}

std::string TDocumenti::testo() const
{
    return testoDi(leggi_());
}

// Takes the fields as an argument so that salvaIn can use one reading of them both for the text
// and for aligning contenuto_. The settings are asked for at each call, so a change of locale
// counts from the next save.
std::string TDocumenti::testoDi(const morvela::Campi& campi) const
{
    return morvela::testoDocumento(campi, impostazioni_(), contenuto_);
}

morvela::Sorgente TDocumenti::leggiDocumento(const QString& percorso) const
{
    const std::string nome = percorso.toStdString();
    // Checked before the reader opens the path. apri and apriOImporta both come this way, while
    // recupera reads its copy directly.
    morvela::richiediFileRegolare(nome);
    return morvela::leggiSorgente(nome, impostazioni_());
}

// Reads into a local Sorgente first, so a failure leaves the fields, contenuto_ and the title as
// they were. It does not ask about unsaved data: a caller that may lose some calls possoLasciare
// before.
bool TDocumenti::apri(const QString& percorso)
{
    morvela::Sorgente sorgente;
    try {
        sorgente = leggiDocumento(percorso);
    } catch (const morvela::ErroreSorgente& errore) {
        // Named by the file's name, as the title names it, not by its whole path.
        mostraErrore(
            finestra_,
            QString::fromStdString(morvela::prefisso(nomeDi(percorso).toStdString(), errore.riga()) + errore.motivo()));
        return false;
    }
    mostraAperto(percorso, std::move(sorgente));
    return true;
}

// The order matters. aperto records the fields and the valuations as the saved state, so both must
// be in place before it; it also clears the list flag that filling the lists raises.
// documentoLetto comes after, when listeners find the new path and contents together.
void TDocumenti::mostraAperto(const QString& percorso, morvela::Sorgente sorgente)
{
    riempi_(sorgente.campi);
    contenuto_ = std::move(sorgente.documento);
    aperto(percorso);
    Q_EMIT documentoLetto();
    // Said beside the open document, which the user may look at while reading it.
    for (const morvela::AvvisoLettura& avviso : sorgente.avvisi) {
        // On the heap because show() returns at once: the box deletes itself when closed, or goes
        // with the window if that is destroyed first. Several warnings give several boxes.
        auto* riquadro = new QMessageBox(
            QMessageBox::Warning,
            QStringLiteral("Morvela"),
            QString::fromStdString(morvela::prefisso(nomeDi(percorso).toStdString(), avviso.riga) + avviso.testo),
            QMessageBox::Ok,
            finestra_);
        riquadro->setAttribute(Qt::WA_DeleteOnClose);
        riquadro->setModal(false);
        riquadro->show();
    }
}

// Either failure returns before aperto, so the open path, the recorded state and the modified mark
// stay as they were and the user can try again.
bool TDocumenti::salvaIn(const QString& percorso)
{
    std::string testo;
    const morvela::Campi campi = leggi_();
    try {
        testo = testoDi(campi);
    } catch (const morvela::ErroreScrittura& errore) {
        mostraErrore(finestra_, QString::fromUtf8(errore.what()));
        return false;
    }
    // Written beside the old file and put in its place only once whole.
    const auto motivo = salvaFile(percorso, [&testo](QIODevice& file) {
        // write gives the number of bytes taken, or -1 on an error; both a short write and an
        // error differ from the size and count as a failure.
        return file.write(testo.data(), static_cast<qint64>(testo.size())) == static_cast<qint64>(testo.size());
    });
    // Holds the reason when the save failed and is empty when it went through.
    if (motivo) {
        mostraErrore(finestra_, nomeDi(percorso) + QStringLiteral(": impossibile salvare il documento: ") + *motivo);
        return false;
    }
    // Done once the file is written, with the same fields that went into it, and before aperto,
    // which records the valuations from contenuto_.
    contenuto_ = contenuto_.allineato(campi);
    aperto(percorso);
    annuncia(finestra_, QStringLiteral("Salvato in «%1»").arg(nomeDi(percorso)));
    return true;
}

// The common end of opening and saving: whatever is in the fields and contenuto_ now becomes the
// unchanged state. After a save under another name, this is what makes the new file the open
// document.
void TDocumenti::aperto(const QString& percorso)
{
    // Absolute, so that the path still holds if the working directory changes and the recent list,
    // which compares paths as text, does not get one file under two spellings.
    documento_ = QFileInfo(percorso).absoluteFilePath();
    salvati_ = testiCampi();
    listeCambiate_ = false;
    valutazioniSalvate_ = contenuto_.valutazioni();
    finestra_->setWindowFilePath(documento_);
    // Qt shows "[*]" as its modified mark while the window is modified and hides it otherwise. The
    // question boxes take it out of the title they borrow.
    finestra_->setWindowTitle(nomeDi(documento_) + QStringLiteral("[*] — Morvela"));
    finestra_->setWindowModified(false);
    // Taken after the file was read or written, so that salva does not mistake this window's own
    // save for a change made by others.
    impronta_ = ImprontaFile::di(documento_);
    ricorda(documento_);
    Q_EMIT nullaDaSalvare();
}

// The contents come from copia, the title and path from percorso. A copy that does not read
// returns false before the fields are touched, with no message shown here.
bool TDocumenti::recupera(const QString& copia, const QString& percorso)
{
    try {
        morvela::Sorgente sorgente = morvela::leggiSorgente(copia.toStdString(), impostazioni_());
        riempi_(sorgente.campi);
        contenuto_ = std::move(sorgente.documento);
    } catch (const morvela::ErroreSorgente&) {
        return false;
    }
    if (!percorso.isEmpty()) aperto(percorso);
    Q_EMIT documentoLetto();
    // Changes not saved: the document shows as changed until it is.
    listeCambiate_ = true;
    aggiornaModificato();
    return true;
}

void TDocumenti::impostaFineAnno(std::vector<morvela::Valutazione> fineAnno)
{
    contenuto_ = morvela::conFineAnno(contenuto_, std::move(fineAnno));
    // The valuations are compared with those last saved, so values equal to them do not by
    // themselves mark the document.
    aggiornaModificato();
}

void TDocumenti::apriScegliendo()
{
    if (!possoLasciare()) return;
    const QString filtri = QStringList{filtroDocumenti, filtroTesto, filtroTutti}.join(QStringLiteral(";;"));
    const QString cartella = documento_.isEmpty() ? cartellaDialoghi() : QFileInfo(documento_).path();
    const TRitornoFuoco ritorno;
    const QString percorso = QFileDialog::getOpenFileName(finestra_, QStringLiteral("Apri"), cartella, filtri);
    if (percorso.isEmpty()) return;
    ricordaCartellaDialoghi(percorso);
    // The question about unsaved data was asked before the dialog, so false keeps apriOImporta
    // from asking it twice.
    apriOImporta(percorso, false);
}

// An untitled window asks for a name, a file changed on disk asks whether to replace it, and
// otherwise the file is written without questions.
bool TDocumenti::salva()
{
    if (documento_.isEmpty()) return salvaConNome();
    // A file removed since is simply written again.
    const ImprontaFile ora = ImprontaFile::di(documento_);
    if (ora.esiste && ora != impronta_) return sostituireCambiato();
    return salvaIn(documento_);
}

bool TDocumenti::sostituireCambiato()
{
    // SaveAll stands in for the second way of saving, as a standard button that can be relabelled
    // and told apart from Save. Cancel is the default, so a hasty Enter overwrites nothing.
    QMessageBox domanda(QMessageBox::Warning,
                        finestra_->windowTitle().remove(QStringLiteral("[*]")),
                        QStringLiteral("«%1» è stato cambiato sul disco (da un altro programma o da un'altra "
                                       "finestra di Morvela) dopo che questa finestra l'ha aperto o salvato.\n\n"
                                       "Sostituirlo con i dati di questa finestra?")
                            .arg(nomeDi(documento_)),
                        QMessageBox::Save | QMessageBox::SaveAll | QMessageBox::Cancel,
                        finestra_);
    domanda.button(QMessageBox::Save)->setText(QStringLiteral("Sostituisci"));
    domanda.button(QMessageBox::SaveAll)->setText(QStringLiteral("Salva con nome…"));
    domanda.button(QMessageBox::Cancel)->setText(QStringLiteral("Annulla"));
    domanda.setDefaultButton(QMessageBox::Cancel);
    {
        const TRitornoFuoco ritorno;
        domanda.exec();
    }
    if (domanda.clickedButton() == domanda.button(QMessageBox::Save)) return salvaIn(documento_);
    if (domanda.clickedButton() == domanda.button(QMessageBox::SaveAll)) return salvaConNome();
    return false;
}

bool TDocumenti::salvaConNome()
{
    // With a document open, the dialog starts in its folder with its name already filled in.
    const QString partenza = documento_.isEmpty() ? cartellaDialoghi() : documento_;
    QFileDialog dialogo(finestra_, QStringLiteral("Salva con nome"), partenza);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setNameFilters({filtroDocumenti, filtroTesto});
    // A name typed without an extension gets that of the chosen kind of file.
    dialogo.setDefaultSuffix(QStringLiteral("morvela"));
    // The suffix follows the kind of file: "conti" becomes "conti.txt" with the text filter and
    // "conti.morvela" with the other. A name that has an extension keeps it.
    connect(&dialogo, &QFileDialog::filterSelected, &dialogo, [&dialogo](const QString& filtro) {
        dialogo.setDefaultSuffix(filtro == QLatin1String(filtroTesto) ? QStringLiteral("txt")
                                                                      : QStringLiteral("morvela"));
    });
    if (documento_.endsWith(QLatin1String(".txt"))) dialogo.selectNameFilter(filtroTesto);
    {
        const TRitornoFuoco ritorno;
        // False also reaches possoLasciare when the save began there, so cancelling this dialog
        // cancels the closing or opening too.
        if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return false;
    }
    ricordaCartellaDialoghi(dialogo.selectedFiles().front());
    return salvaIn(dialogo.selectedFiles().front());
}

// Save passes on the result of salva, so a cancelled dialog or a failed write keeps the user where
// they are. Discard changes nothing here: the fields hold their data until the caller refills them
// or the window goes.
bool TDocumenti::possoLasciare()
{
    if (!daSalvare()) return true;
    const QString testo = documento_.isEmpty() ? QStringLiteral("Salvare in un documento i dati inseriti?")
                                               : QStringLiteral("Salvare le modifiche a «%1»?").arg(nomeDi(documento_));
    QMessageBox domanda(QMessageBox::Question,
                        finestra_->windowTitle().remove(QStringLiteral("[*]")),
                        testo,
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                        finestra_);
    domanda.button(QMessageBox::Save)->setText(QStringLiteral("Salva"));
    domanda.button(QMessageBox::Discard)->setText(QStringLiteral("Non salvare"));
    domanda.button(QMessageBox::Cancel)->setText(QStringLiteral("Annulla"));
    domanda.setDefaultButton(QMessageBox::Save);
    {
        const TRitornoFuoco ritorno;
        domanda.exec();
    }
    // By the button, as a box closed otherwise (Esc, the title bar) has none and cancels.
    if (domanda.clickedButton() == domanda.button(QMessageBox::Save)) return salva();
    return domanda.clickedButton() == domanda.button(QMessageBox::Discard);
}

// Read from the settings at each call, not from a member, so an entry stored by another running
// copy is taken into account. A missing key gives an empty list.
QStringList TDocumenti::recenti()
{
    return QSettings().value(chiaveRecenti).toStringList();
}

// A path already listed moves to the front: with eight entries, opening the third again leaves
// eight. A new one makes nine, and the oldest is dropped.
void TDocumenti::ricorda(const QString& percorso)
{
    QStringList elenco = recenti();
    elenco.removeAll(percorso);
    elenco.prepend(percorso);
    while (elenco.size() > massimoRecenti) elenco.removeLast();
    QSettings().setValue(chiaveRecenti, elenco);
    riempiRecenti();
}

void TDocumenti::dimentica(const QString& percorso)
{
    QStringList elenco = recenti();
    elenco.removeAll(percorso);
    QSettings().setValue(chiaveRecenti, elenco);
    riempiRecenti();
}

void TDocumenti::riempiRecenti()
{
    // The old entries go later, as the one chosen may be what changed the list.
    for (QAction* vecchia : menuRecenti_->actions()) {
        menuRecenti_->removeAction(vecchia);
        // Choosing an entry can lead through apri and ricorda back here while that entry's own
        // signal is still running; deleting it at once would destroy the lambda and the path it
        // holds.
        vecchia->deleteLater();
    }
    const QStringList elenco = recenti();
    for (const QString& percorso : elenco) {
        QAction* azione = menuRecenti_->addAction(nomeDi(percorso));
        azione->setToolTip(percorso);
        azione->setData(percorso);
        // The path is captured by value, as elenco is gone by the time the entry is chosen.
        connect(azione, &QAction::triggered, this, [this, percorso] {
            // A document gone since leaves the list once it has said so; one that cannot be
            // read for now (a disk not mounted, a permission) stays.
            if (possoLasciare() && !apri(percorso) && !QFileInfo::exists(percorso)) dimentica(percorso);
        });
    }
    menuRecenti_->setEnabled(!elenco.isEmpty());
}

void TDocumenti::apriOImporta(const QString& percorso, bool chiedi)
{
    // A file named as an export goes to the import dialog; any other opens as a document when it
    // reads whole as one, and goes there, saying why, when a line of it does not. A file the
    // reader could not read at all, or a document with a line it refuses, says why.
    const QString estensione = QFileInfo(percorso).suffix().toLower();
    // Compared in lower case, so "dati.CSV" goes to the import as well. These leave before the
    // question about unsaved data, as the open document is not replaced here.
    if (estensione == QLatin1String("csv") || estensione == QLatin1String("tsv")) {
        importazione_->importaFile(percorso);
        return;
    }
    morvela::Sorgente sorgente;
    try {
        sorgente = leggiDocumento(percorso);
    } catch (const morvela::ErroreSorgente& errore) {
        const QString nome = QString::fromStdString(morvela::prefisso(nomeDi(percorso).toStdString(), errore.riga()));
        // An error with no line means that the file could not be read at all, and the import would
        // fare no better. A .morvela file is meant as a document, so its bad line is reported
        // instead of being offered as movements.
        if (!errore.riga() || estensione == QLatin1String("morvela"))
            mostraErrore(finestra_, nome + QString::fromStdString(errore.motivo()));
        else
            importazione_->importaFile(percorso, nome + QString::fromStdString(errore.motivo()));
        return;
    }
    if (chiedi && !possoLasciare()) return;
    // Uses the Sorgente already read instead of calling apri, which would read the file a second
    // time.
    mostraAperto(percorso, std::move(sorgente));
}

// Returning true stops the event here; a break hands it to the base class, which lets it go on to
// the control.
bool TDocumenti::eventFilter(QObject* oggetto, QEvent* evento)
{
    switch (evento->type()) {
        case QEvent::Close:
            if (oggetto != finestra_) break;
            if (!possoLasciare()) {
                // Needed besides returning true: a close event starts out accepted, and Qt would
                // close the window even though the filter kept the event from it.
                evento->ignore();
                return true;
            }
            // Saved, or let go: the recovery copy goes with the window.
            Q_EMIT nullaDaSalvare();
            break;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // One cast serves both events, as QDragEnterEvent derives from QDragMoveEvent.
            auto* trascinamento = static_cast<QDragMoveEvent*>(evento);
            if (fileTrascinato(trascinamento->mimeData()).isEmpty()) break;
            trascinamento->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* rilascio = static_cast<QDropEvent*>(evento);
            const QString percorso = fileTrascinato(rilascio->mimeData());
            if (percorso.isEmpty()) break;
            rilascio->acceptProposedAction();
            apriOImporta(percorso, true);
            return true;
        }
        default: break;
    }
    return QObject::eventFilter(oggetto, evento);
}

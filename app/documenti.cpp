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
#include <QSaveFile>
#include <QSettings>
#include <memory>

#include "app/importamovimenti.h"
#include "app/memo.h"
#include "app/mostraerrore.h"
#include "documento/lettorefile.h"
#include "documento/scrittorefile.h"
#include "documento/sorgente.h"

namespace {

constexpr char chiaveRecenti[] = "documenti/recenti";
constexpr char filtroDocumenti[] = "Documenti Morvela (*.morvela)";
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

// The local files among what is dragged: only one document can be open at a time, so only one.
QString fileTrascinato(const QMimeData* dati)
{
    if (!dati || !dati->hasUrls()) return {};
    const QList<QUrl> indirizzi = dati->urls();
    if (indirizzi.size() != 1 || !indirizzi.front().isLocalFile()) return {};
    return indirizzi.front().toLocalFile();
}

}  // namespace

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
    finestra->addActions({azioneApri_, azioneSalva_, azioneSalvaConNome_});
    connect(azioneApri_, &QAction::triggered, this, &TDocumenti::apriScegliendo);
    connect(azioneSalva_, &QAction::triggered, this, &TDocumenti::salva);
    connect(azioneSalvaConNome_, &QAction::triggered, this, &TDocumenti::salvaConNome);
    riempiRecenti();
    connect(importazione_,
            &TImportaMovimenti::descrizioniImportate,
            this,
            [this](const std::vector<morvela::Documento::Descrizione>& descrizioni) {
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
            mostraMenu(lista, posizione, menu.get());
        });
        connect(lista, &QPlainTextEdit::textChanged, this, [this] {
            listeCambiate_ = true;
            aggiornaModificato();
        });
    }
    for (QLineEdit* campo : campi.campi) connect(campo, &QLineEdit::textChanged, this, &TDocumenti::aggiornaModificato);

    // Closing asks to save first; a document dropped on any control opens, rather than go
    // into a field as the text of its address.
    finestra->setAcceptDrops(true);
    finestra->installEventFilter(this);
    for (QWidget* figlio : finestra->findChildren<QWidget*>()) figlio->installEventFilter(this);
}

QList<QAction*> TDocumenti::azioni() const
{
    return QList<QAction*>{azioneApri_, azioneSalva_, azioneSalvaConNome_} + importazione_->azioni() +
           QList<QAction*>{menuRecenti_->menuAction()};
}

void TDocumenti::mostraMenu(QWidget* dove, const QPoint& posizione, QMenu* menu)
{
    menu->addActions(azioni());
    menu->exec(dove->mapToGlobal(posizione));
}

std::array<QString, 4> TDocumenti::testiCampi() const
{
    std::array<QString, 4> testi;
    for (std::size_t i = 0; i < testi.size(); ++i) testi[i] = campi_.campi[i]->text();
    return testi;
}

void TDocumenti::aggiornaModificato()
{
    finestra_->setWindowModified(!documento_.isEmpty() && (listeCambiate_ || testiCampi() != salvati_));
}

bool TDocumenti::apri(const QString& percorso)
{
    std::vector<morvela::AvvisoLettura> avvisi;
    try {
        morvela::Sorgente sorgente = morvela::leggiSorgente(percorso.toStdString(), impostazioni_());
        riempi_(sorgente.campi);
        contenuto_ = std::move(sorgente.documento);
        avvisi = std::move(sorgente.avvisi);
    } catch (const morvela::ErroreSorgente& errore) {
        // Named by the file's name, as the title names it, not by its whole path.
        mostraErrore(
            finestra_,
            QString::fromStdString(morvela::prefisso(nomeDi(percorso).toStdString(), errore.riga()) + errore.motivo()));
        return false;
    }
    aperto(percorso);
    // Said beside the open document, which the user may look at while reading it.
    for (const morvela::AvvisoLettura& avviso : avvisi) {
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
    return true;
}

bool TDocumenti::salvaIn(const QString& percorso)
{
    std::string testo;
    const morvela::Campi campi = leggi_();
    try {
        testo = morvela::testoDocumento(campi, impostazioni_(), contenuto_);
    } catch (const morvela::ErroreScrittura& errore) {
        mostraErrore(finestra_, QString::fromUtf8(errore.what()));
        return false;
    }
    // Written beside the old file and put in its place only once whole.
    QSaveFile file(percorso);
    const bool scritto =
        file.open(QIODevice::WriteOnly) &&
        file.write(testo.data(), static_cast<qint64>(testo.size())) == static_cast<qint64>(testo.size()) &&
        file.commit();
    if (!scritto) {
        mostraErrore(finestra_,
                     nomeDi(percorso) + QStringLiteral(": impossibile salvare il documento (") + file.errorString() +
                         QLatin1Char(')'));
        return false;
    }
    contenuto_ = contenuto_.allineato(campi);
    aperto(percorso);
    return true;
}

void TDocumenti::aperto(const QString& percorso)
{
    documento_ = QFileInfo(percorso).absoluteFilePath();
    salvati_ = testiCampi();
    listeCambiate_ = false;
    finestra_->setWindowFilePath(documento_);
    finestra_->setWindowTitle(nomeDi(documento_) + QStringLiteral("[*] — Morvela"));
    finestra_->setWindowModified(false);
    ricorda(documento_);
}

void TDocumenti::apriScegliendo()
{
    if (!possoLasciare()) return;
    const QString filtri = QStringList{filtroDocumenti, filtroTesto, filtroTutti}.join(QStringLiteral(";;"));
    const QString percorso =
        QFileDialog::getOpenFileName(finestra_, QStringLiteral("Apri"), QFileInfo(documento_).path(), filtri);
    if (!percorso.isEmpty()) apri(percorso);
}

void TDocumenti::salva()
{
    if (documento_.isEmpty())
        salvaConNome();
    else
        salvaIn(documento_);
}

void TDocumenti::salvaConNome()
{
    QFileDialog dialogo(finestra_, QStringLiteral("Salva con nome"), documento_);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setNameFilters({filtroDocumenti, filtroTesto});
    // A name typed without an extension gets that of the chosen kind of file.
    dialogo.setDefaultSuffix(QStringLiteral("morvela"));
    connect(&dialogo, &QFileDialog::filterSelected, &dialogo, [&dialogo](const QString& filtro) {
        dialogo.setDefaultSuffix(filtro == QLatin1String(filtroTesto) ? QStringLiteral("txt")
                                                                      : QStringLiteral("morvela"));
    });
    if (documento_.endsWith(QLatin1String(".txt"))) dialogo.selectNameFilter(filtroTesto);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return;
    salvaIn(dialogo.selectedFiles().front());
}

bool TDocumenti::possoLasciare()
{
    if (!finestra_->isWindowModified()) return true;
    QMessageBox domanda(QMessageBox::Question,
                        finestra_->windowTitle().remove(QStringLiteral("[*]")),
                        QStringLiteral("Salvare le modifiche a «%1»?").arg(nomeDi(documento_)),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                        finestra_);
    domanda.button(QMessageBox::Save)->setText(QStringLiteral("Salva"));
    domanda.button(QMessageBox::Discard)->setText(QStringLiteral("Non salvare"));
    domanda.button(QMessageBox::Cancel)->setText(QStringLiteral("Annulla"));
    domanda.setDefaultButton(QMessageBox::Save);
    domanda.exec();
    // By the button, as a box closed otherwise (Esc, the title bar) has none and cancels.
    if (domanda.clickedButton() == domanda.button(QMessageBox::Save)) return salvaIn(documento_);
    return domanda.clickedButton() == domanda.button(QMessageBox::Discard);
}

QStringList TDocumenti::recenti()
{
    return QSettings().value(chiaveRecenti).toStringList();
}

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
        vecchia->deleteLater();
    }
    const QStringList elenco = recenti();
    for (const QString& percorso : elenco) {
        QAction* azione = menuRecenti_->addAction(nomeDi(percorso));
        azione->setToolTip(percorso);
        azione->setData(percorso);
        connect(azione, &QAction::triggered, this, [this, percorso] {
            // A document gone since leaves the list once it has said so; one that cannot be
            // read for now (a disk not mounted, a permission) stays.
            if (possoLasciare() && !apri(percorso) && !QFileInfo::exists(percorso)) dimentica(percorso);
        });
    }
    menuRecenti_->setEnabled(!elenco.isEmpty());
}

void TDocumenti::rilasciato(const QString& percorso)
{
    // A Morvela document opens, and says why when it cannot; a file named as an export, or one
    // the document reader refuses, is taken for an export and imported into the lists.
    const QString estensione = QFileInfo(percorso).suffix().toLower();
    bool documento = estensione == QLatin1String("morvela");
    if (!documento && estensione != QLatin1String("csv") && estensione != QLatin1String("tsv")) {
        try {
            morvela::leggiSorgente(percorso.toStdString(), impostazioni_());
            documento = true;
        } catch (const morvela::ErroreSorgente&) {
        }
    }
    if (!documento) {
        importazione_->importaFile(percorso);
    } else if (possoLasciare()) {
        apri(percorso);
    }
}

bool TDocumenti::eventFilter(QObject* oggetto, QEvent* evento)
{
    switch (evento->type()) {
        case QEvent::Close:
            if (oggetto == finestra_ && !possoLasciare()) {
                evento->ignore();
                return true;
            }
            break;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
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
            rilasciato(percorso);
            return true;
        }
        default: break;
    }
    return QObject::eventFilter(oggetto, evento);
}

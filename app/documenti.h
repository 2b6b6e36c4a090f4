// TDocumenti: the main window's documents. "Apri…" (Ctrl+O), "Salva" (Ctrl+S), "Salva con nome…"
// (Ctrl+Shift+S) and the last eight documents answer from the context menu of the window's
// background, of the results box and of the two lists, and from the menu bar; a document dropped
// on the window opens too, and a file that does not read whole as a document goes to the import
// dialog saying why. The title names the open document with Qt's modified marker; closing the
// window or opening another document asks to save a changed document, or an untitled window with
// anything typed, and saving over a file changed on disk since asks first.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/improntafile.h"
#include "calcolo/campi.h"
#include "calcolo/impostazioni.h"
#include "documento/documento.h"
#include "documento/sorgente.h"

class QAction;
class QLineEdit;
class QMenu;
class QWidget;
class TImportaMovimenti;
class TMemo;

class TDocumenti : public QObject {
    Q_OBJECT

public:
    // The fields a document holds, read and filled by the window.
    struct Controlli {
        std::array<QLineEdit*, 4> campi;  // the initial deposit, its date, the final value, its date
        std::array<TMemo*, 2> liste;      // movements and their dates
    };

    // leggi gives the window's fields, riempi fills them from a document, impostazioni the
    // window's locale.
    TDocumenti(QWidget* finestra,
               Controlli campi,
               std::function<morvela::Campi()> leggi,
               std::function<void(const morvela::Campi&)> riempi,
               std::function<morvela::Impostazioni()> impostazioni);

    // The actions the window's context menus offer, the recent documents' submenu last; the
    // import of movements among them.
    QList<QAction*> azioni() const;

    // Opens the file into the fields, all of it or, saying why, nothing; true when it did.
    bool apri(const QString& percorso);
    // Writes the fields into the file, whole or not at all; true when it did.
    bool salvaIn(const QString& percorso);

    // The open document's path, empty when there is none.
    QString documento() const { return documento_; }
    // Whether closing would lose something: a document changed since it was opened or saved, or
    // an untitled window with anything typed in its fields or lists.
    bool daSalvare() const;
    // Asks to save what closing would lose; false when the user cancelled.
    bool possoLasciare();
    // The user has answered for the fields already (the session's close asked): closing asks no
    // more until they change.
    void lasciaSenzaChiedere();
    // The fields as a document's text. Throws ErroreScrittura for a text a document cannot hold.
    std::string testo() const;
    // Fills the fields from a recovery copy; `percorso` is the document they were changes to,
    // empty for an untitled window. They show as changed. False when the copy does not read.
    bool recupera(const QString& copia, const QString& percorso);
    // The last documents opened or saved, the latest first.
    static QStringList recenti();
    // The valuations the document holds, in the fixed forms.
    std::vector<morvela::Valutazione> valutazioni() const { return contenuto_.valutazioni(); }
    // The values typed year by year become the document's valuations at 31 December.
    void impostaFineAnno(std::vector<morvela::Valutazione> fineAnno);

    static constexpr int massimoRecenti = 8;

public Q_SLOTS:
    void apriScegliendo();
    // False when nothing was saved (cancelled or refused).
    bool salva();
    bool salvaConNome();

Q_SIGNALS:
    // The fields or the open document changed: what daSalvare answers may have too.
    void cambiato();
    // The fields were just saved or opened, or the window closes: nothing is left to save.
    void nullaDaSalvare();
    // A document or a recovery copy was read into the fields: its valuations are new.
    void documentoLetto();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // Reads a file that is to open as a document: a regular file that reads whole (an export's
    // header fails on its first date). Throws ErroreSorgente.
    morvela::Sorgente leggiDocumento(const QString& percorso) const;
    // Saving over the open document when another program or window changed it since: asks.
    bool sostituireCambiato();
    void aperto(const QString& percorso);
    void aggiornaModificato();
    void ricorda(const QString& percorso);
    void dimentica(const QString& percorso);
    void riempiRecenti();
    void mostraMenu(QWidget* dove, const QPoint& posizione, QMenu* menu);
    std::array<QString, 4> testiCampi() const;
    // A file dropped or chosen: a document opens, an export or a file that does not read as a
    // document goes to the import dialog; `chiedi` asks to save the open one first.
    void apriOImporta(const QString& percorso, bool chiedi);
    // Fills the window from a document read whole and says what the reader noted about it.
    void mostraAperto(const QString& percorso, morvela::Sorgente sorgente);
    std::string testoDi(const morvela::Campi& campi) const;

    QWidget* finestra_;
    Controlli campi_;
    std::function<morvela::Campi()> leggi_;
    std::function<void(const morvela::Campi&)> riempi_;
    std::function<morvela::Impostazioni()> impostazioni_;
    TImportaMovimenti* importazione_;
    QAction* azioneApri_;
    QAction* azioneSalva_;
    QAction* azioneSalvaConNome_;
    QMenu* menuRecenti_;

    QString documento_;
    // The comments, valuations and descriptions of the open document, kept across edits.
    morvela::Documento contenuto_;
    // The four fields as the document last opened or saved held them, and whether a list has
    // changed since: comparing the lists themselves would cost their length at every key.
    std::array<QString, 4> salvati_;
    bool listeCambiate_ = false;
    // The valuations as the document last opened or saved held them: few, compared whole.
    std::vector<morvela::Valutazione> valutazioniSalvate_;
    // The document's file as it was opened or last saved.
    ImprontaFile impronta_;
    // Closing asks no more until the fields change (see lasciaSenzaChiedere).
    bool scartato_ = false;
};

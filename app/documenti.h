// TDocumenti: the main window's documents. "Apri…" (Ctrl+O), "Salva" (Ctrl+S), "Salva con nome…"
// (Ctrl+Shift+S) and the last eight documents answer from the context menu of the window's
// background, of the results box and of the two lists; a document dropped on the window opens
// too. The title names the open document with Qt's modified marker, and closing the window or
// opening another document asks to save only when an open or saved document has changed since.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <string>

#include "calcolo/campi.h"
#include "calcolo/impostazioni.h"
#include "documento/documento.h"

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
    // The last documents opened or saved, the latest first.
    static QStringList recenti();

    static constexpr int massimoRecenti = 8;

public slots:
    void apriScegliendo();
    void salva();
    void salvaConNome();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // Asks to save a changed document; false when the user cancelled.
    bool possoLasciare();
    void aperto(const QString& percorso);
    void aggiornaModificato();
    void ricorda(const QString& percorso);
    void dimentica(const QString& percorso);
    void riempiRecenti();
    void mostraMenu(QWidget* dove, const QPoint& posizione, QMenu* menu);
    std::array<QString, 4> testiCampi() const;
    // A file dropped on the window: a document opens, an export goes to the import dialog.
    void rilasciato(const QString& percorso);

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
};

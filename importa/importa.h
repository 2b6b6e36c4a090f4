// TImporta, the "Importa movimenti" dialog: a preview of an export with what was detected in it,
// each choice changeable and the file read again at every change, the rows that cannot be read
// listed with their reason. Its movements come out as the lines of the two movement lists.
#pragma once

#include <QDialog>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calcolo/impostazioni.h"
#include "documento/importazione/importazione.h"

class TModelloCelle;
namespace Ui {
class Importa;
}

class TImporta : public QDialog {
    Q_OBJECT

public:
    enum class Esito { Annullato, Aggiungi, Sostituisci };
    // Where the rows come from, for the preview's caption.
    enum class Origine { File, Appunti };

    // The movements' lines, one list for the dates and one for the amounts, in the file's order
    // (or by date, when asked) and in the given locale's form.
    struct Righe {
        std::vector<std::string> date;
        std::vector<std::string> importi;
        std::vector<std::string> descrizioni;  // from the export's description column, if any
    };

    // byte is the export as it is on disk or on the clipboard.
    TImporta(std::string byte,
             morvela::Impostazioni impostazioni,
             Origine origine = Origine::File,
             QWidget* parent = nullptr);
    ~TImporta() override;

    // Says above the preview why the file did not open as a document (the reader's "conti.txt:3:
    // ..."), for a file given to open that came here instead.
    void mostraPercheNonDocumento(const QString& motivo);

    Esito esito() const { return esito_; }
    Righe righe() const;

protected:
    // Drawn for a large screen: on a smaller one it takes what the screen leaves, frame included.
    void showEvent(QShowEvent* evento) override;
    // A palette changed while the dialog is open recolours the preview's marked rows. The view
    // takes the dialog's palette only after the dialog hears of it, so the dialog's is the one.
    void changeEvent(QEvent* evento) override;

private:
    void collega();
    // Reads the file again with the choices made so far and shows what it found.
    void rileggi();
    void mostra();
    void mostraScelte(const morvela::Rilevamento& rilevamento);
    void chiudiCon(Esito esito);

    // The changes the user makes, each one leaving what depends on it to detection again.
    void sceltaCodifica();
    void sceltaSeparatore();
    void sceltaIntestazione();
    void sceltaColonnaData();
    void sceltaDueColonne();
    void sceltaColonnaImporto();
    void sceltaEntrateUscite();

    std::unique_ptr<Ui::Importa> ui;
    TModelloCelle* modello_;
    std::string byte_;
    morvela::Impostazioni impostazioni_;
    morvela::OpzioniImportazione scelte_;
    Esito esito_ = Esito::Annullato;
};

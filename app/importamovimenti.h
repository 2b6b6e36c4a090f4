// TImportaMovimenti: "Importa movimenti…" (Ctrl+I) and "Incolla movimenti" (Ctrl+Shift+V) bring
// the rows of an export, or of a table copied from a spreadsheet or a web page, through the
// import dialog into the two movement lists, as an edit of them like typing.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "calcolo/impostazioni.h"
#include "documento/documento.h"
#include "importa/importa.h"

class QAction;
class QMimeData;
class QWidget;
class TMemo;

class TImportaMovimenti : public QObject {
    Q_OBJECT

public:
    // liste holds the movements' list and the dates' list; impostazioni gives the window's locale.
    TImportaMovimenti(QWidget* finestra,
                      std::array<TMemo*, 2> liste,
                      std::function<morvela::Impostazioni()> impostazioni);

    QList<QAction*> azioni() const { return {azioneImporta_, azioneIncolla_}; }

    // Opens the dialog on the file, or says why it cannot be read; `nonDocumento` is why a file
    // given to open as a document came here instead, shown in the dialog.
    void importaFile(const QString& percorso, const QString& nonDocumento = {});
    // Opens the dialog on copied rows: tab-separated text, or the cells of an HTML table.
    void incolla(const QMimeData* dati);

public Q_SLOTS:
    void importaScegliendo();

Q_SIGNALS:
    // The descriptions of the rows just added to the lists, with the lines' texts.
    void descrizioniImportate(const std::vector<morvela::Documento::Descrizione>& descrizioni);

private:
    void importa(std::string byte, TImporta::Origine origine, const QString& nonDocumento = {});

    QWidget* finestra_;
    std::array<TMemo*, 2> liste_;
    std::function<morvela::Impostazioni()> impostazioni_;
    QAction* azioneImporta_;
    QAction* azioneIncolla_;
};

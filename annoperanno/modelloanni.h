// TModelloAnni: the statement year by year as a table, one row per year of the period (and per
// other valuation the document holds), then the row of the whole period. The value at each
// year's end is typed into it; every figure comes from the core's statement, worked out again at
// each edit.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <map>
#include <string>
#include <vector>

#include "calcolo/campi.h"
#include "calcolo/impostazioni.h"
#include "calcolo/prospettoanni.h"
#include "documento/documento.h"

class TModelloAnni : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int colonnaAnno = 0;
    static constexpr int colonnaValore = 1;
    static constexpr int colonnaDal = 2;

    explicit TModelloAnni(QObject* parent = nullptr);

    // The fields and a document's valuations (fixed forms): the values at 31 December fill the
    // years, the others stand as rows of their own.
    void imposta(const morvela::Campi& campi,
                 const std::vector<morvela::Valutazione>& valutazioni,
                 const morvela::Impostazioni& impostazioni,
                 int annoCorrente);
    // The fields changed: the values typed stay.
    void aggiornaCampi(const morvela::Campi& campi, const morvela::Impostazioni& impostazioni);

    // The values typed that are amounts, as valuations at 31 December in the fixed forms; those
    // of years outside the period too, so that a period changed back finds them.
    std::vector<morvela::Valutazione> valutazioniFineAnno() const;

    // Fills the values of consecutive years from the row of `da` on, whatever its column, one
    // text each; false when `da` is no cell.
    bool incolla(const QModelIndex& da, const QStringList& valori);

    // Why nothing could be measured, or empty.
    QString errore() const { return QString::fromStdString(prospetto_.errore); }
    // The row that joins the next: its computed cells are one note.
    bool unita(int riga) const;
    int rigaTotale() const { return static_cast<int>(prospetto_.righe.size()); }
    // The whole table as text, tab-separated with the headers first.
    QString testo() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& indice, const QVariant& valore, int ruolo = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

Q_SIGNALS:
    // A value was typed or pasted.
    void valoriCambiati();
    // The figures were worked out again.
    void ricalcolato();

private:
    void ricalcola();
    QString testoCella(int riga, int colonna) const;
    QString descrizione(int riga, int colonna) const;

    morvela::Campi campi_;
    morvela::Impostazioni impostazioni_;
    int annoCorrente_ = 0;
    std::map<int, std::string> fineAnno_;
    std::vector<morvela::ValutazioneAltra> altre_;
    morvela::Prospetto prospetto_;
};

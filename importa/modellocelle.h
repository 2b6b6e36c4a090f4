// The preview of an export: every line of the file as read, one cell per column, the line's
// number in the file at its head. Rows that will not be imported show why.
#pragma once

#include <QAbstractTableModel>
#include <QBrush>
#include <QPalette>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "documento/importazione/importazione.h"

class TModelloCelle : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Shows this reading of the file, which the model keeps from then on; nothing at all when
    // there is none.
    void mostra(std::optional<morvela::Importazione> importazione);
    // The colours of refused and skipped rows come from the view's palette.
    void usaTavolozza(const QPalette& tavolozza);
    // The reading shown, or null.
    const morvela::Importazione* importazione() const { return importazione_ ? &*importazione_ : nullptr; }

    int rowCount(const QModelIndex& genitore = {}) const override;
    int columnCount(const QModelIndex& genitore = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo) const override;

private:
    // What a row is, for its look: read, refused (with the reason), the header or outside the table.
    QVariant aspetto(std::size_t riga, int ruolo) const;
    // The same in words, for a screen reader and the row's head: empty for a row read.
    QString stato(std::size_t riga) const;

    std::optional<morvela::Importazione> importazione_;
    QBrush sfondoScartata_;  // from the palette, worked out once for every cell drawn
    QBrush testoSaltata_;
    int colonne_ = 0;
    std::map<std::size_t, std::string> motivi_;  // by line of the file
    std::vector<bool> importate_;                // by row of the preview
};

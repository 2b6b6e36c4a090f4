// TModelloTratti: the stretches of one calculation as a read-only table, in the order the
// calculation walked them. It shares the window's texts; a cell becomes a QString only when
// drawn, so a list of a million movements costs no conversion up front.
#pragma once

#include <QAbstractTableModel>
#include <memory>
#include <vector>

#include "calcolo/testidettaglio.h"

class TModelloTratti : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TModelloTratti(QObject* parent = nullptr);

    void imposta(std::shared_ptr<const morvela::TestiDettaglio> testi);

    // The row whose text in this column has the most characters, found over every row when the
    // texts are set: the cell a column is sized to, so that no other row is measured. Digits are
    // all one width in the fonts a table uses, so the longest text is the widest. -1 with no rows.
    int rigaPiuLunga(int colonna) const;

    // The opening of a stretch reads as text, its two dates are centred, every other column is a
    // figure, right-aligned so that the decimals line up.
    static Qt::Alignment allineamento(int colonna);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const morvela::TestiDettaglio> testi_;
    std::vector<int> righePiuLunghe_;
};

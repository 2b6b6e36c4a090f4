// TModelloRisultati: the results of one calculation as a read-only table, a row per result: its
// name and value in bold, what it measures with the note beside it, and its formula in a
// fixed-pitch font. It shares the window's texts.
#pragma once

#include <QAbstractTableModel>
#include <memory>

#include "calcolo/testidettaglio.h"

class TModelloRisultati : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TModelloRisultati(QObject* parent = nullptr);

    void imposta(std::shared_ptr<const morvela::TestiDettaglio> testi);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

private:
    QString testo(const morvela::VoceRisultato& voce, int colonna) const;

    std::shared_ptr<const morvela::TestiDettaglio> testi_;
};

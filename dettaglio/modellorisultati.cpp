// The results table's model.
#include "dettaglio/modellorisultati.h"

#include <QFont>
#include <QFontDatabase>
#include <array>

namespace {

enum Colonna { nome, valore, misura, formula, colonne };

const std::array<QString, colonne> intestazioni{QStringLiteral("Risultato"),
                                                QStringLiteral("Valore (%)"),
                                                QStringLiteral("Che cosa misura"),
                                                QStringLiteral("Come si calcola")};

// Only what is set here overrides the table's own font: its size and the rest stay the table's.
QFont grassetto()
{
    QFont carattere;
    carattere.setBold(true);
    return carattere;
}

// The formula's figures line up in the system's fixed-pitch family, or another fixed-pitch one
// where that family is missing.
QFont aPassoFisso()
{
    QFont carattere;
    carattere.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    carattere.setStyleHint(QFont::TypeWriter);
    return carattere;
}

// The values right-aligned, so that their decimals line up; the texts from the left.
Qt::Alignment orizzontale(int colonna)
{
    return colonna == valore ? Qt::AlignRight : Qt::AlignLeft;
}

}  // namespace

TModelloRisultati::TModelloRisultati(QObject* parent) : QAbstractTableModel(parent) {}

void TModelloRisultati::imposta(std::shared_ptr<const morvela::TestiDettaglio> testi)
{
    beginResetModel();
    testi_ = std::move(testi);
    endResetModel();
}

int TModelloRisultati::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !testi_ ? 0 : static_cast<int>(testi_->risultati.size());
}

int TModelloRisultati::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : colonne;
}

QString TModelloRisultati::testo(const morvela::VoceRisultato& voce, int colonna) const
{
    switch (colonna) {
        case nome: return QString::fromStdString(voce.nome);
        case valore: return QString::fromStdString(voce.valore);
        case misura:
            return QString::fromStdString(voce.nota.empty() ? voce.descrizione : voce.descrizione + '\n' + voce.nota);
        case formula: return QString::fromStdString(voce.formula);
        default: return {};
    }
}

QVariant TModelloRisultati::data(const QModelIndex& indice, int ruolo) const
{
    if (!indice.isValid() || !testi_ || indice.row() >= rowCount()) return {};
    const int colonna = indice.column();
    switch (ruolo) {
        case Qt::DisplayRole: return testo(testi_->risultati[static_cast<std::size_t>(indice.row())], colonna);
        case Qt::TextAlignmentRole: return QVariant::fromValue(orizzontale(colonna) | Qt::AlignTop);
        case Qt::FontRole:
            if (colonna == nome || colonna == valore) return grassetto();
            if (colonna == formula) return aPassoFisso();
            return {};
        // A screen reader moving across a row says which column each figure is in.
        case Qt::AccessibleDescriptionRole: return headerData(colonna, Qt::Horizontal);
        default: return {};
    }
}

QVariant TModelloRisultati::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    if (orientamento != Qt::Horizontal || sezione < 0 || sezione >= colonne)
        return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
    if (ruolo == Qt::DisplayRole) return intestazioni[static_cast<std::size_t>(sezione)];
    if (ruolo == Qt::TextAlignmentRole) return QVariant::fromValue(orizzontale(sezione) | Qt::AlignVCenter);
    return {};
}

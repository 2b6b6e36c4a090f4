// The preview's cells, read straight from the import it keeps, so a large export is not copied.
#include "importa/modellocelle.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "importa/colorianteprima.h"

void TModelloCelle::mostra(std::optional<morvela::Importazione> importazione)
{
    // What the rows look like is worked out first: the views see the old reading until the
    // reset begins, and the new one from its end.
    int colonne = 0;
    std::map<std::size_t, std::string> motivi;
    std::vector<bool> importate;
    if (importazione) {
        const auto& celle = importazione->rilevamento.celle;
        for (const auto& riga : celle) colonne = std::max(colonne, static_cast<int>(riga.size()));
        for (const auto& scartata : importazione->scartate) motivi[scartata.riga] = scartata.motivo;
        importate.assign(celle.size(), false);
        for (const auto& movimento : importazione->movimenti) {
            if (movimento.riga >= 1 && movimento.riga <= importate.size()) importate[movimento.riga - 1] = true;
        }
    }
    beginResetModel();
    importazione_.swap(importazione);
    std::swap(colonne_, colonne);
    motivi_.swap(motivi);
    importate_.swap(importate);
    endResetModel();
}

void TModelloCelle::usaTavolozza(const QPalette& tavolozza)
{
    sfondoScartata_ = sfondoScartata(tavolozza);
    testoSaltata_ = testoSaltata(tavolozza);
    if (rowCount() > 0 && columnCount() > 0)
        Q_EMIT dataChanged(
            index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole, Qt::ForegroundRole});
}

int TModelloCelle::rowCount(const QModelIndex& genitore) const
{
    return genitore.isValid() || !importazione_ ? 0 : static_cast<int>(importazione_->rilevamento.celle.size());
}

int TModelloCelle::columnCount(const QModelIndex& genitore) const
{
    return genitore.isValid() ? 0 : colonne_;
}

QVariant TModelloCelle::data(const QModelIndex& indice, int ruolo) const
{
    if (!importazione_ || !indice.isValid()) return {};
    const auto riga = static_cast<std::size_t>(indice.row());
    const auto testo = [&] {
        const auto& celle = importazione_->rilevamento.celle[riga];
        const auto colonna = static_cast<std::size_t>(indice.column());
        return colonna < celle.size() ? QString::fromStdString(celle[colonna]) : QString();
    };
    if (ruolo == Qt::DisplayRole) return testo();
    const QVariant visto = aspetto(riga, ruolo);
    // A refused row's tooltip gives the reason; any other cell's its whole text, as narrow
    // columns cut long ones.
    if (ruolo == Qt::ToolTipRole && !visto.isValid()) return testo();
    return visto;
}

QString TModelloCelle::stato(std::size_t riga) const
{
    const std::size_t numero = riga + 1;
    if (const auto motivo = motivi_.find(numero); motivo != motivi_.end())
        return QStringLiteral("Riga scartata: ") + QString::fromStdString(motivo->second);
    if (numero == importazione_->rilevamento.rigaIntestazione) return QStringLiteral("Riga d’intestazione");
    if (!importate_[riga]) return QStringLiteral("Riga non importata");
    return {};
}

QVariant TModelloCelle::aspetto(std::size_t riga, int ruolo) const
{
    const std::size_t numero = riga + 1;
    // Read out with each cell, so that what the colours show is also said in words.
    if (ruolo == Qt::AccessibleDescriptionRole) return stato(riga);
    const auto motivo = motivi_.find(numero);
    if (motivo != motivi_.end()) {
        if (ruolo == Qt::ToolTipRole) return QString::fromStdString(motivo->second);
        if (ruolo == Qt::BackgroundRole) return sfondoScartata_;
        return {};
    }
    if (numero == importazione_->rilevamento.rigaIntestazione) {
        if (ruolo == Qt::FontRole) {
            QFont grassetto;
            grassetto.setBold(true);
            return grassetto;
        }
        return {};
    }
    // Lines skipped before or after the table, and blank ones, are greyed.
    if (!importate_[riga] && ruolo == Qt::ForegroundRole) return testoSaltata_;
    return {};
}

QVariant TModelloCelle::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    if (orientamento == Qt::Vertical) {
        if (ruolo == Qt::DisplayRole) return sezione + 1;
        // A refused row is marked at its head too, not by its colour alone.
        const bool scartata = importazione_ && motivi_.contains(static_cast<std::size_t>(sezione) + 1);
        if (!scartata) return {};
        if (ruolo == Qt::DecorationRole) return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        if (ruolo == Qt::ToolTipRole || ruolo == Qt::AccessibleDescriptionRole)
            return stato(static_cast<std::size_t>(sezione));
        return {};
    }
    if (ruolo != Qt::DisplayRole) return {};
    if (!importazione_) return {};
    const morvela::Rilevamento& rilevamento = importazione_->rilevamento;
    const auto colonna = static_cast<std::size_t>(sezione);
    // The columns read say what they are read as.
    QString nome = QString::number(sezione + 1);
    if (colonna == rilevamento.colonnaData) return nome + QStringLiteral(" (data)");
    if (colonna == rilevamento.colonnaImporto) return nome + QStringLiteral(" (importo)");
    if (colonna == rilevamento.colonnaEntrate) return nome + QStringLiteral(" (entrate)");
    if (colonna == rilevamento.colonnaUscite) return nome + QStringLiteral(" (uscite)");
    return nome;
}

// The stretch table's model.
#include "dettaglio/modellotratti.h"

namespace {

// A header's width sets its column's, and the figures under it are much narrower: a caption of
// several words goes on two lines, broken before its bracket or else at the space nearest its middle.
QString suDueRighe(QString intestazione)
{
    constexpr qsizetype corta = 12;
    if (intestazione.size() <= corta) return intestazione;
    qsizetype spazio = intestazione.indexOf(QStringLiteral(" ("));
    // Looks outwards from the middle, the right side first at each distance: in "Giorni di
    // valuta", 16 characters, the middle is 8 and the space at 9 wins over the one at 6. A bracket
    // found above skips the loop.
    for (qsizetype i = 0; spazio < 0 && i < intestazione.size() / 2; ++i) {
        if (intestazione[intestazione.size() / 2 + i] == QLatin1Char(' '))
            spazio = intestazione.size() / 2 + i;
        else if (intestazione[intestazione.size() / 2 - i] == QLatin1Char(' '))
            spazio = intestazione.size() / 2 - i;
    }
    // The space itself becomes the line break, so the length is unchanged; a single long word has
    // no space to give up and stays on one line.
    if (spazio >= 0) intestazione[spazio] = QLatin1Char('\n');
    return intestazione;
}

}  // namespace

TModelloTratti::TModelloTratti(QObject* parent) : QAbstractTableModel(parent) {}

void TModelloTratti::imposta(std::shared_ptr<const morvela::TestiDettaglio> testi)
{
    // Texts and longest rows change together between begin and end, so a view that reads the model
    // again on the reset finds them in step.
    beginResetModel();
    testi_ = std::move(testi);
    // One entry per heading, -1 until a row is known; a column for which righePiuLunghe gives no
    // entry keeps it, and null texts leave no entries at all.
    righePiuLunghe_.assign(testi_ ? testi_->intestazioni.size() : 0, -1);
    const std::vector<std::size_t> righe = testi_ ? testi_->tratti.righePiuLunghe() : std::vector<std::size_t>{};
    for (std::size_t c = 0; c < righe.size() && c < righePiuLunghe_.size(); ++c)
        righePiuLunghe_[c] = static_cast<int>(righe[c]);
    endResetModel();
}

int TModelloTratti::rigaPiuLunga(int colonna) const
{
    return colonna >= 0 && static_cast<std::size_t>(colonna) < righePiuLunghe_.size()
               ? righePiuLunghe_[static_cast<std::size_t>(colonna)]
               : -1;
}

Qt::Alignment TModelloTratti::allineamento(int colonna)
{
    // Column positions, fixed by number: reordering the texts' columns means changing these too,
    // and TTabellaPdf::disegnaRiga aligns the printed cells by them.
    constexpr int apertura = 0, dal = 2, al = 3;
    if (colonna == apertura) return Qt::AlignLeft | Qt::AlignVCenter;
    if (colonna == dal || colonna == al) return Qt::AlignHCenter | Qt::AlignVCenter;
    return Qt::AlignRight | Qt::AlignVCenter;
}

int TModelloTratti::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !testi_ ? 0 : static_cast<int>(testi_->tratti.size());
}

int TModelloTratti::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !testi_ ? 0 : static_cast<int>(testi_->intestazioni.size());
}

QVariant TModelloTratti::data(const QModelIndex& indice, int ruolo) const
{
    if (!indice.isValid() || !testi_) return {};
    if (ruolo == Qt::TextAlignmentRole) return QVariant::fromValue(allineamento(indice.column()));
    if (ruolo != Qt::DisplayRole) return {};
    // The row number must be one that rowCount allows, as nothing checks it here; a column past
    // the row's cells gives an empty text.
    const auto& riga = testi_->tratti[static_cast<std::size_t>(indice.row())];
    const auto colonna = static_cast<std::size_t>(indice.column());
    return colonna < riga.size() ? QString::fromStdString(riga[colonna]) : QString();
}

QVariant TModelloTratti::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    if (ruolo != Qt::DisplayRole || !testi_) return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
    if (orientamento == Qt::Vertical) return sezione + 1;
    if (sezione < 0 || static_cast<std::size_t>(sezione) >= testi_->intestazioni.size()) return {};
    return suDueRighe(QString::fromStdString(testi_->intestazioni[static_cast<std::size_t>(sezione)]));
}

// The statement's model: texts in, texts out.
#include "annoperanno/modelloanni.h"

#include <algorithm>

#include "documento/fineanno.h"
#include "documento/formacanonica.h"

namespace {

// In column order. The length of this list is the column count, so a column added here also needs
// its figure at the matching place in `cifre` and `totale`.
const QStringList intestazioni = {QStringLiteral("Anno"),
                                  QStringLiteral("Valore al 31/12"),
                                  QStringLiteral("Dal"),
                                  QStringLiteral("Al"),
                                  QStringLiteral("Valore iniziale"),
                                  QStringLiteral("Versamenti"),
                                  QStringLiteral("Prelievi"),
                                  QStringLiteral("Guadagno"),
                                  QStringLiteral("Rendimento (%)"),
                                  QStringLiteral("Composto annuo (%)"),
                                  QStringLiteral("TIR (%)")};

// Positions in the list above, for the columns whose tooltip differs on the whole-period row.
constexpr int colonnaRendimento = 8;
constexpr int colonnaComposto = 9;
constexpr int colonnaTir = 10;

}  // namespace

TModelloAnni::TModelloAnni(QObject* parent) : QAbstractTableModel(parent) {}

// Sorts the valuations into two stores. Those for which annoDiFine gives a year go to fineAnno_
// under that year, a later one replacing an earlier one; the others keep their order in altre_,
// which the rows refer to by position.
void TModelloAnni::imposta(const morvela::Campi& campi,
                           const std::vector<morvela::Valutazione>& valutazioni,
                           const morvela::Impostazioni& impostazioni,
                           int annoCorrente)
{
    annoCorrente_ = annoCorrente;
    fineAnno_.clear();
    altre_.clear();
    for (const morvela::Valutazione& v : valutazioni) {
        // A text that cannot be converted is kept as it came rather than lost.
        std::string valore = morvela::importoDallaFormaFissa(v.valore, impostazioni).value_or(v.valore);
        if (const auto anno = morvela::annoDiFine(v))
            fineAnno_[*anno] = std::move(valore);
        else
            altre_.push_back({morvela::dataDallaFormaFissa(v.data, impostazioni).value_or(v.data), std::move(valore)});
    }
    // Comes last because it recalculates from the year and the two stores filled above.
    aggiornaCampi(campi, impostazioni);
}

void TModelloAnni::aggiornaCampi(const morvela::Campi& campi, const morvela::Impostazioni& impostazioni)
{
    campi_ = campi;
    impostazioni_ = impostazioni;
    ricalcola();
}

// Every change of input ends here: the whole statement is computed again from the stored texts,
// then shown either as changed data or as a model reset. ricalcolato goes out in both cases, once
// the new rows are in place.
void TModelloAnni::ricalcola()
{
    morvela::Prospetto nuovo = morvela::prospettoAnni(campi_, fineAnno_, altre_, impostazioni_, annoCorrente_);
    // The same rows keep the view's place and an editor open on them.
    const auto stessaRiga = [](const morvela::RigaProspetto& a, const morvela::RigaProspetto& b) {
        // Only what identifies a row is compared. A year that becomes joined to the next still
        // counts as the same row, and its span is laid again by whoever listens to ricalcolato.
        return a.anno == b.anno && a.altra == b.altra && a.ultima == b.ultima;
    };
    const bool stesse = std::equal(
        nuovo.righe.begin(), nuovo.righe.end(), prospetto_.righe.begin(), prospetto_.righe.end(), stessaRiga);
    if (stesse) {
        prospetto_ = std::move(nuovo);
        // Without rows there is no valid index to report.
        if (rowCount() > 0) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    } else {
        beginResetModel();
        prospetto_ = std::move(nuovo);
        endResetModel();
    }
    Q_EMIT ricalcolato();
}

// Values that do not convert to an amount stay in their cells but are left out here. The
// valuations held in altre_ are not returned either.
std::vector<morvela::Valutazione> TModelloAnni::valutazioniFineAnno() const
{
    std::vector<morvela::Valutazione> valutazioni;
    for (const auto& [anno, valore] : fineAnno_)
        if (auto fissa = morvela::importoInFormaFissa(valore, impostazioni_))
            valutazioni.push_back({morvela::dataFissaFineAnno(anno), std::move(*fissa), {}});
    return valutazioni;
}

// Fills the value column downwards from the row of `da`, whatever its column, passing over rows
// that cannot be edited. Three values pasted at row 0, with row 1 not editable, go to rows 0, 2
// and 3; values left over after the last year row are dropped. The statement is recalculated once,
// after the loop, so the rows do not shift while they are being filled.
bool TModelloAnni::incolla(const QModelIndex& da, const QStringList& valori)
{
    if (!da.isValid()) return false;
    int riga = da.row();
    for (const QString& valore : valori) {
        while (riga < rigaTotale() && !(flags(index(riga, colonnaValore)) & Qt::ItemIsEditable)) ++riga;
        if (riga >= rigaTotale()) break;
        fineAnno_[prospetto_.righe[static_cast<std::size_t>(riga++)].anno] = valore.trimmed().toStdString();
    }
    ricalcola();
    Q_EMIT valoriCambiati();
    return true;
}

bool TModelloAnni::unita(int riga) const
{
    // The whole-period row has no entry in `righe`; the range test answers false for it.
    return riga >= 0 && riga < rigaTotale() && prospetto_.righe[static_cast<std::size_t>(riga)].unita;
}

int TModelloAnni::rowCount(const QModelIndex& parent) const
{
    // No rows without years: the error line says why.
    return parent.isValid() || prospetto_.righe.empty() ? 0 : rigaTotale() + 1;
}

int TModelloAnni::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(intestazioni.size());
}

// Gives the text of one cell, for the screen and the clipboard alike. The row after the last entry
// of `righe` is the whole period, and must be dealt with before `righe` is indexed.
QString TModelloAnni::testoCella(int riga, int colonna) const
{
    const bool totale = riga == rigaTotale();
    if (totale && colonna == colonnaAnno) return QStringLiteral("Periodo intero");
    if (totale && colonna == colonnaValore) return {};
    // Figures are stored from colonnaDal on, so that column shows element 0. The year and value
    // columns return before `c` is used.
    const auto c = static_cast<std::size_t>(colonna - colonnaDal);
    if (totale) return c < prospetto_.totale.size() ? QString::fromStdString(prospetto_.totale[c]) : QString();
    const morvela::RigaProspetto& r = prospetto_.righe[static_cast<std::size_t>(riga)];
    if (colonna == colonnaAnno) {
        const QString anno = QString::number(r.anno);
        // `altra` is a position in altre_, so that list must not change without a recalculation.
        return r.altra ? anno + QStringLiteral(", valutazione del ") + QString::fromStdString(altre_[*r.altra].data)
                       : anno;
    }
    if (colonna == colonnaValore) return QString::fromStdString(r.valore);
    // The note goes in the first spanned cell and the rest stay empty, so a copied line keeps its
    // number of tabs.
    if (r.unita) return colonna == colonnaDal ? QStringLiteral("unito all'anno seguente") : QString();
    return c < r.cifre.size() ? QString::fromStdString(r.cifre[c]) : QString();
}

// What a cell's tooltip says: its column, or for the whole period's figures and the values not
// typed what they are.
QString TModelloAnni::descrizione(int riga, int colonna) const
{
    if (riga == rigaTotale()) {
        if (colonna == colonnaRendimento) return QStringLiteral("Rendimento ponderato per il tempo (%)");
        if (colonna == colonnaComposto) return QStringLiteral("Rendimento ponderato per il tempo, annuo (%)");
        if (colonna == colonnaTir) return QStringLiteral("TIR del periodo intero (%)");
    }
    if (colonna == colonnaValore && riga >= 0 && riga < rigaTotale()) {
        const morvela::RigaProspetto& r = prospetto_.righe[static_cast<std::size_t>(riga)];
        if (r.ultima) return QStringLiteral("Valore finale");
        if (r.altra) return QStringLiteral("Valore della valutazione");
    }
    return intestazioni[colonna];
}

QVariant TModelloAnni::data(const QModelIndex& indice, int ruolo) const
{
    if (!indice.isValid()) return {};
    switch (ruolo) {
        case Qt::DisplayRole:
        case Qt::EditRole: return testoCella(indice.row(), indice.column());
        // A screen reader names each cell by its column, as the header shows it.
        case Qt::AccessibleDescriptionRole: return intestazioni[indice.column()];
        case Qt::ToolTipRole: return descrizione(indice.row(), indice.column());
        case Qt::TextAlignmentRole:
            // A joined row holds a note, not figures, so it is aligned as text.
            return QVariant::fromValue(indice.column() == colonnaAnno || unita(indice.row())
                                           ? Qt::AlignLeft | Qt::AlignVCenter
                                           : Qt::AlignRight | Qt::AlignVCenter);
        default: return {};
    }
}

bool TModelloAnni::setData(const QModelIndex& indice, const QVariant& valore, int ruolo)
{
    if (ruolo != Qt::EditRole || !(flags(indice) & Qt::ItemIsEditable)) return false;
    const std::string testo = valore.toString().trimmed().toStdString();
    // A year with nothing typed gets an empty entry here, so confirming an empty editor on it
    // counts as no change.
    std::string& digitato = fineAnno_[prospetto_.righe[static_cast<std::size_t>(indice.row())].anno];
    // Leaving an editor with the same text neither recalculates nor reports a change to the
    // document.
    if (digitato == testo) return true;
    digitato = testo;
    ricalcola();
    Q_EMIT valoriCambiati();
    return true;
}

// Only the value of an ordinary year can be typed. setData and incolla both rely on this test
// before they index `righe`, which keeps them off the whole-period row.
Qt::ItemFlags TModelloAnni::flags(const QModelIndex& indice) const
{
    if (!indice.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (indice.column() == colonnaValore && indice.row() < rigaTotale()) {
        const morvela::RigaProspetto& r = prospetto_.righe[static_cast<std::size_t>(indice.row())];
        if (!r.ultima && !r.altra) f |= Qt::ItemIsEditable;
    }
    return f;
}

QVariant TModelloAnni::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    if (orientamento == Qt::Horizontal && ruolo == Qt::DisplayRole && sezione >= 0 && sezione < intestazioni.size())
        return intestazioni[sezione];
    return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
}

// One line per row, header first and whole period last, with tabs between cells, so that it pastes
// into a spreadsheet as a table.
QString TModelloAnni::testo() const
{
    QString testo = intestazioni.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (int riga = 0; riga < rowCount(); ++riga) {
        QStringList celle;
        for (int colonna = 0; colonna < columnCount(); ++colonna) celle << testoCella(riga, colonna);
        testo += celle.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return testo;
}

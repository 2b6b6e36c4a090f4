// The results table's sizing and copying.
#include "dettaglio/tabellarisultati.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QResizeEvent>
#include <algorithm>
#include <string>
#include <vector>

#include "documento/importazione/scrittoretabella.h"

namespace {

// The name and the value, sized to their texts; the columns after them share what is left.
constexpr int colonneAdattate = 2;

}  // namespace

TTabellaRisultati::TTabellaRisultati(QWidget* parent) : QTableView(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The columns are laid out by adatta, to the width there is.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
}

void TTabellaRisultati::adatta()
{
    const QAbstractItemModel* modello = model();
    if (!modello) return;
    QHeaderView* intestazione = horizontalHeader();
    const int colonne = modello->columnCount();
    // The grid line takes a pixel of each column, as in QTableView's own sizing.
    const int griglia = showGrid() ? 1 : 0;
    const int larghezza = width() - 2 * frameWidth();
    int resto = larghezza;
    for (int colonna = 0; colonna < std::min(colonne, colonneAdattate); ++colonna) {
        int voluta = intestazione->sectionSizeHint(colonna);
        for (int riga = 0; riga < modello->rowCount(); ++riga)
            voluta = std::max(voluta, sizeHintForIndex(modello->index(riga, colonna)).width() + griglia);
        // A rate that cannot be found is told in words: that value wraps rather than crowd the rest.
        const int ampiezza = std::min(voluta, larghezza / 4);
        intestazione->resizeSection(colonna, ampiezza);
        resto -= ampiezza;
    }
    for (int colonna = colonneAdattate; colonna < colonne; ++colonna) {
        const int ampiezza = resto / (colonne - colonna);
        intestazione->resizeSection(colonna, ampiezza);
        resto -= ampiezza;
    }
    resizeRowsToContents();
    // The header as the table places it, and every row under it.
    const int altezza = std::max(intestazione->minimumHeight(), intestazione->sizeHint().height()) +
                        verticalHeader()->length() + 2 * frameWidth();
    if (minimumHeight() == altezza && maximumHeight() == altezza) return;
    setFixedHeight(altezza);
    Q_EMIT altezzaCambiata();
}

void TTabellaRisultati::resizeEvent(QResizeEvent* evento)
{
    QTableView::resizeEvent(evento);
    if (evento->size().width() != evento->oldSize().width()) adatta();
}

void TTabellaRisultati::keyPressEvent(QKeyEvent* evento)
{
    if (evento->matches(QKeySequence::Copy)) {
        copiaRighe();
        evento->accept();
        return;
    }
    QTableView::keyPressEvent(evento);
}

void TTabellaRisultati::copiaRighe() const
{
    const QAbstractItemModel* modello = model();
    std::vector<int> righe;
    for (const QModelIndex& indice : selectionModel()->selectedRows()) righe.push_back(indice.row());
    if (righe.empty() && currentIndex().isValid()) righe.push_back(currentIndex().row());
    if (righe.empty()) return;
    // In the table's order, whatever order they were picked in.
    std::sort(righe.begin(), righe.end());
    std::string testo;
    for (const int riga : righe) {
        std::vector<std::string> celle;
        for (int colonna = 0; colonna < modello->columnCount(); ++colonna)
            celle.push_back(modello->index(riga, colonna).data().toString().toStdString());
        testo += morvela::rigaComeTesto(celle, '\t');
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(testo));
}

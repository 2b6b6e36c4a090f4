// The table's keys.
#include "annoperanno/tabellaanni.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "annoperanno/modelloanni.h"

TTabellaAnni::TTabellaAnni(QWidget* parent) : QTableView(parent) {}

QModelIndex TTabellaAnni::valoreVicino(const QModelIndex& da, bool avanti) const
{
    if (!model()) return {};
    const int colonna = TModelloAnni::colonnaValore;
    // From a cell left of the value column the value of its own row comes next, from one to its
    // right the previous one comes first.
    int riga = da.isValid() ? da.row() : (avanti ? -1 : model()->rowCount());
    if (da.isValid() && da.column() != colonna && (da.column() < colonna) == avanti) riga += avanti ? -1 : 1;
    for (riga += avanti ? 1 : -1; riga >= 0 && riga < model()->rowCount(); riga += avanti ? 1 : -1) {
        const QModelIndex cella = model()->index(riga, colonna);
        if (cella.flags() & Qt::ItemIsEditable) return cella;
    }
    return {};
}

void TTabellaAnni::keyPressEvent(QKeyEvent* evento)
{
    if (evento->matches(QKeySequence::Paste)) {
        const QString testo = QGuiApplication::clipboard()->text();
        QStringList valori = testo.split(QLatin1Char('\n'));
        for (QString& valore : valori) valore = valore.trimmed();
        while (!valori.isEmpty() && valori.back().isEmpty()) valori.removeLast();
        if (!valori.isEmpty()) Q_EMIT incollaChiesto(currentIndex(), valori);
        evento->accept();
        return;
    }
    const bool invio = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    const bool tab = (evento->key() == Qt::Key_Tab || evento->key() == Qt::Key_Backtab) &&
                     !(evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if ((invio || tab) && state() != EditingState) {
        // Enter on a cell goes on to the next year's value, as it does from its editor; Tab too,
        // and past the last one it is left to the window, which moves the focus on.
        const bool avanti = evento->key() != Qt::Key_Backtab && !(evento->modifiers() & Qt::ShiftModifier);
        const QModelIndex prossima = valoreVicino(currentIndex(), avanti || invio);
        if (prossima.isValid()) setCurrentIndex(prossima);
        evento->setAccepted(invio || prossima.isValid());
        return;
    }
    QTableView::keyPressEvent(evento);
    // An Enter the editor let through must not reach the window.
    if (invio) evento->accept();
}

void TTabellaAnni::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint suggerimento)
{
    const bool tab =
        suggerimento == QAbstractItemDelegate::EditNextItem || suggerimento == QAbstractItemDelegate::EditPreviousItem;
    const bool invio = suggerimento == QAbstractItemDelegate::SubmitModelCache;
    if (!tab && !invio) return QTableView::closeEditor(editor, suggerimento);
    const bool avanti = suggerimento != QAbstractItemDelegate::EditPreviousItem;
    const QModelIndex prossima = valoreVicino(currentIndex(), avanti);
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (prossima.isValid()) {
        setCurrentIndex(prossima);
        if (tab) edit(prossima);
    } else if (tab) {
        // Past the last value Tab leaves the table, as from a cell not being edited.
        QAbstractScrollArea::focusNextPrevChild(avanti);
    }
}

/*
 * Watches an item view for focus that arrives by anything but the mouse, then gives it a current
 * cell and a selected row if it lacks them. The filter is a child of the view it watches, so the
 * two are destroyed together.
 */
#include "accessibile/rigacorrente.h"

#include <QAbstractItemView>
#include <QFocusEvent>

namespace {

class TRigaCorrente : public QObject {
public:
    explicit TRigaCorrente(QAbstractItemView* vista) : QObject(vista), vista_(vista) {}

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        // A click selects what it clicks: only the keys' way in is marked here.
        if (oggetto == vista_ && evento->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(evento)->reason() != Qt::MouseFocusReason)
            segna();
        // Returns false, so the view still handles the event itself.
        return QObject::eventFilter(oggetto, evento);
    }

private:
    void segna()
    {
        const QAbstractItemModel* modello = vista_->model();
        if (!modello || modello->rowCount() == 0 || modello->columnCount() == 0) return;
        QItemSelectionModel* selezione = vista_->selectionModel();
        // NoUpdate moves the current cell alone; a selection already there is left as it is.
        if (!vista_->currentIndex().isValid())
            selezione->setCurrentIndex(modello->index(0, 0), QItemSelectionModel::NoUpdate);
        if (!selezione->hasSelection())
            selezione->select(vista_->currentIndex(), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    QAbstractItemView* vista_;
};

}  // namespace

void rigaCorrenteVisibile(QAbstractItemView* vista)
{
    vista->installEventFilter(new TRigaCorrente(vista));
}

// Choosing the kind of file in a file dialog's list as the user does, through the dialog's public
// interface: the kind is selected, and the dialog tells that it was chosen.
#pragma once

#include <QFileDialog>
#include <QTest>

inline void scegliTipo(QFileDialog& dialogo, int indice)
{
    const QString filtro = dialogo.nameFilters().value(indice);
    dialogo.selectNameFilter(filtro);
    QCOMPARE(dialogo.selectedNameFilter(), filtro);
    Q_EMIT dialogo.filterSelected(filtro);
}

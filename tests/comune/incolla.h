// Pastes into a one-line field or a movement list from the clipboard, replacing its text, as a
// user would: for the window tests and the benchmarks of pasting.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>

#include "app/memo.h"

inline void incolla(QWidget* campo, const QString& testo)
{
    auto* dati = new QMimeData;
    dati->setText(testo);
    QApplication::clipboard()->setMimeData(dati);
    campo->setFocus(Qt::OtherFocusReason);
    if (auto* riga = qobject_cast<QLineEdit*>(campo)) {
        riga->selectAll();
        riga->paste();
    } else if (auto* lista = qobject_cast<TMemo*>(campo)) {
        lista->selectAll();
        lista->paste();
    }
}

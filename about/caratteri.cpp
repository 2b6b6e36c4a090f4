// Walks a window's widgets and swaps each missing font family for one of similar metrics.
#include "about/caratteri.h"

#include <QFontDatabase>
#include <QStringList>
#include <QWidget>

namespace {

QString simile()
{
    static const QString trovato = [] {
        const QStringList candidati{"Microsoft Sans Serif", "Arial",     "Liberation Sans",
                                    "Arimo",                "Nimbus Sans", "Helvetica"};
        for (const QString& famiglia : candidati)
            if (QFontDatabase::hasFamily(famiglia))
                return famiglia;
        return QString();
    }();
    return trovato;
}

void sostituisci(QWidget* widget)
{
    if (!widget->testAttribute(Qt::WA_SetFont) || QFontDatabase::hasFamily(widget->font().family()))
        return;
    const QString famiglia = simile();
    if (famiglia.isEmpty())
        return;
    QFont carattere = widget->font();
    carattere.setFamilies({famiglia});
    widget->setFont(carattere);
}

}  // namespace

void sostituisciCaratteriMancanti(QWidget* finestra)
{
    sostituisci(finestra);
    for (QWidget* figlio : finestra->findChildren<QWidget*>())
        sostituisci(figlio);
}

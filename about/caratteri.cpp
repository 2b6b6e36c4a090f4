// Fallbacks for the windows' fonts, as font substitutions: Qt consults them only for a family it
// cannot find, so nothing is looked up until a font is first needed. On Windows, the outline form
// of the bitmap font.
#include "about/caratteri.h"

#include <QFont>
#include <QStringList>
#include <QWidget>

namespace {

const QString bitmap = QStringLiteral("MS Sans Serif");
const QString scalabile = QStringLiteral("Microsoft Sans Serif");

}  // namespace

void sostituisciCaratteriMancanti()
{
    static const bool registrate = [] {
        const QStringList simili{scalabile, "Arial", "Liberation Sans", "Arimo", "Nimbus Sans", "Helvetica"};
        QFont::insertSubstitutions(bitmap, simili);
        QFont::insertSubstitutions(scalabile, simili.mid(1));
        QFont::insertSubstitutions(QStringLiteral("Arial"), simili.mid(2));
        // The dialog font Wine names as the default without having it: Windows maps it to Tahoma.
        const QStringList dialogo = QStringList{"Tahoma", "DejaVu Sans"} + simili;
        for (const char* nome : {"MS Shell Dlg", "MS Shell Dlg 2"}) QFont::insertSubstitutions(nome, dialogo);
        return true;
    }();
    (void)registrate;
}

void usaCaratteriScalabili([[maybe_unused]] QWidget& finestra)
{
#ifdef Q_OS_WIN
    QList<QWidget*> parti = finestra.findChildren<QWidget*>();
    parti.prepend(&finestra);
    for (QWidget* parte : parti) {
        if (!parte->testAttribute(Qt::WA_SetFont) || parte->font().family() != bitmap) continue;
        QFont carattere = parte->font();
        carattere.setFamily(scalabile);
        parte->setFont(carattere);
    }
#endif
}

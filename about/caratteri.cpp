// Fallbacks for the windows' fonts, as font substitutions: Qt consults them only for a family it
// cannot find, so nothing is looked up until a font is first needed.
#include "about/caratteri.h"

#include <QFont>
#include <QStringList>

void sostituisciCaratteriMancanti()
{
    static const bool registrate = [] {
        const QStringList simili{
            "Microsoft Sans Serif", "Arial", "Liberation Sans", "Arimo", "Nimbus Sans", "Helvetica"};
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), simili);
        QFont::insertSubstitutions(QStringLiteral("Arial"), simili.mid(2));
        return true;
    }();
    (void)registrate;
}

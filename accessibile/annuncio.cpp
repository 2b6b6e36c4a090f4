// Where Qt has announcements they are used; before them, the announcer is an alert that comes
// into sight, which screen readers speak whatever has the focus.
#include "accessibile/annuncio.h"

#include <QAccessible>

#include "accessibile/ruoli.h"

TAnnuncio::TAnnuncio(QWidget* finestra) : QWidget(finestra)
{
    assegnaRuolo(QString::fromLatin1(staticMetaObject.className()), QAccessible::AlertMessage);
    setObjectName(QStringLiteral("Annuncio"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // No room taken: it is there to be read, not seen.
    setGeometry(0, 0, 0, 0);
}

void TAnnuncio::annuncia(const QString& testo)
{
    setAccessibleName(testo);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent annuncio(this, testo);
    QAccessible::updateAccessibility(&annuncio);
#else
    QAccessibleEvent visto(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&visto);
    QAccessibleEvent avviso(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&avviso);
#endif
}

void annuncia(QWidget* widget, const QString& testo)
{
    QWidget* finestra = widget->window();
    auto* annunciatore = finestra->findChild<TAnnuncio*>(QString(), Qt::FindDirectChildrenOnly);
    if (!annunciatore) {
        annunciatore = new TAnnuncio(finestra);
        annunciatore->show();
    }
    annunciatore->annuncia(testo);
}

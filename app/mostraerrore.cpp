// The error box: caption, icon, button and the closing full stop.
#include "app/mostraerrore.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

QString testoErrore(const QString& messaggio)
{
    // The rule is the calculation's, shared with the command-line program.
    return QString::fromStdString(morvela::testoErrore(messaggio.toStdString()));
}

void mostraErrore(QWidget* finestra, const QString& messaggio)
{
    QMessageBox scatola(QMessageBox::Critical, QApplication::applicationDisplayName(), testoErrore(messaggio),
                        QMessageBox::Ok, finestra ? finestra->window() : nullptr);
    scatola.setTextFormat(Qt::PlainText);
    scatola.setWindowModality(Qt::ApplicationModal);
    QWidget* attiva = QApplication::activeWindow();
    scatola.exec();
    // The window that had the focus gets it back, and with it the field that was refused.
    if (attiva)
        attiva->activateWindow();
}

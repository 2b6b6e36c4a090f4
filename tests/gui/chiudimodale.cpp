// Closes message boxes with their OK button and other dialogs with accept().
#include "tests/gui/chiudimodale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>

TChiudiModale::TChiudiModale(std::function<void(QWidget*)> prima) : primaDiChiudere(std::move(prima))
{
    connect(&timer, &QTimer::timeout, this, &TChiudiModale::controlla);
    timer.start(5);
}

QStringList TChiudiModale::testi() const
{
    QStringList risultato;
    for (const Visto& v : visti)
        if (v.eraMessageBox) risultato.append(v.testo);
    return risultato;
}

void TChiudiModale::controlla()
{
    QWidget* modale = QApplication::activeModalWidget();
    if (!modale || !modale->isVisible()) return;
    Visto visto;
    visto.titolo = modale->windowTitle();
    visto.modaleApplicazione = modale->windowModality() == Qt::ApplicationModal;
    visto.posizione = modale->pos();
    if (auto* scatola = qobject_cast<QMessageBox*>(modale)) {
        visto.eraMessageBox = true;
        visto.testo = scatola->text();
        visto.icona = scatola->icon();
        visto.pulsanti = static_cast<int>(scatola->buttons().size());
    }
    if (primaDiChiudere) primaDiChiudere(modale);
    visti.append(visto);
    if (auto* scatola = qobject_cast<QMessageBox*>(modale)) {
        if (QAbstractButton* ok = scatola->button(QMessageBox::Ok))
            ok->click();
        else
            scatola->reject();
    } else if (auto* dialogo = qobject_cast<QDialog*>(modale); dialogo && dialogo->isVisible())
        dialogo->accept();
}

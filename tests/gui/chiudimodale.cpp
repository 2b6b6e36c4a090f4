// Closes message boxes and the error box with their OK button and other dialogs with accept().
#include "tests/gui/chiudimodale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <utility>

#include "app/scatolaerrore.h"

namespace {

// The kind of message an error box's picture tells, recognised among the style's own pictures.
QMessageBox::Icon iconaDi(const QLabel& icona)
{
    const std::pair<QStyle::StandardPixmap, QMessageBox::Icon> tipi[] = {
        {QStyle::SP_MessageBoxCritical, QMessageBox::Critical},
        {QStyle::SP_MessageBoxWarning, QMessageBox::Warning},
        {QStyle::SP_MessageBoxInformation, QMessageBox::Information},
        {QStyle::SP_MessageBoxQuestion, QMessageBox::Question}};
    const QPixmap mostrata = icona.pixmap();
    for (const auto& [figura, tipo] : tipi) {
        // The style's picture is drawn again at the logical size and pixel ratio of the one shown,
        // since images of different sizes never compare equal.
        const QPixmap attesa = icona.style()
                                   ->standardIcon(figura, nullptr, &icona)
                                   .pixmap(mostrata.deviceIndependentSize().toSize(), mostrata.devicePixelRatio());
        // A style without one of these pictures gives a null pixmap, and two null images compare
        // equal, so a label with no picture would otherwise pass for a critical message.
        if (!mostrata.isNull() && attesa.toImage() == mostrata.toImage()) return tipo;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

TChiudiModale::TChiudiModale(std::function<void(QWidget*)> prima) : primaDiChiudere(std::move(prima))
{
    connect(&timer, &QTimer::timeout, this, &TChiudiModale::controlla);
    timer.start(5);
}

QStringList TChiudiModale::testi() const
{
    QStringList risultato;
    // Other dialogs, such as a file dialog, are left out here but do count in visti.
    for (const Visto& v : visti)
        if (v.eraMessaggio) risultato.append(v.testo);
    return risultato;
}

// Runs on each tick, also inside the nested event loop of a modal window, which is what lets it
// close a window the test's own call is blocked on.
void TChiudiModale::controlla()
{
    QWidget* modale = QApplication::activeModalWidget();
    if (!modale || !modale->isVisible()) return;
    Visto visto;
    visto.titolo = modale->windowTitle();
    visto.modaleApplicazione = modale->windowModality() == Qt::ApplicationModal;
    visto.posizione = modale->pos();
    auto* scatola = qobject_cast<QMessageBox*>(modale);
    auto* errore = qobject_cast<TScatolaErrore*>(modale);
    QDialogButtonBox* pulsantiErrore =
        errore ? errore->findChild<QDialogButtonBox*>(QStringLiteral("pulsanti")) : nullptr;
    if (scatola) {
        visto.eraMessaggio = true;
        visto.testo = scatola->text();
        visto.icona = scatola->icon();
        visto.pulsanti = static_cast<int>(scatola->buttons().size());
    } else if (errore) {
        visto.eraMessaggio = true;
        visto.testo = errore->findChild<QLabel*>(QStringLiteral("testo"))->text();
        visto.icona = iconaDi(*errore->findChild<QLabel*>(QStringLiteral("icona")));
        visto.pulsanti = static_cast<int>(pulsantiErrore->buttons().size());
    }
    if (primaDiChiudere) primaDiChiudere(modale);
    // What was shown is read before prima can change it, and appended before the window is closed
    // below, so the entry is there when the blocked call returns.
    visti.append(visto);
    if (scatola) {
        if (QAbstractButton* ok = scatola->button(QMessageBox::Ok))
            ok->click();
        else
            scatola->reject();
    } else if (pulsantiErrore && errore->isVisible()) {
        pulsantiErrore->button(QDialogButtonBox::Ok)->click();
    } else if (auto* dialogo = qobject_cast<QDialog*>(modale); dialogo && dialogo->isVisible()) {
        dialogo->accept();
    }
}

// The about box: centred on the screen the first time, then shown where it was last closed;
// OK and Enter close it, Esc does not.
#include "about/informa.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "about/caratteri.h"
#include "about/iconaprogramma.h"
#include "accessibile/segnofuoco.h"
#include "ui_informa.h"
#include "versione/versione.h"

TInforma::TInforma(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                  Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::Informa>())
{
    sostituisciCaratteriMancanti();
    ui->setupUi(this);
    segnaFuocoDaSubito(*this);
    usaCaratteriScalabili(*this);
    ui->Version->setText(QStringLiteral("Versione " MORVELA_VERSIONE));
    ui->ProgramIcon->setPixmap(iconaProgramma(devicePixelRatio()));
    for (QLabel* etichetta : {ui->ProductName, ui->Version, ui->Copyright, ui->Comments, ui->Label1})
        etichetta->adjustSize();
    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

TInforma::~TInforma() = default;

void TInforma::showEvent(QShowEvent* evento)
{
    if (!evento->spontaneous()) {
        // Drawn for the screen it shows on.
        ui->ProgramIcon->setPixmap(iconaProgramma(devicePixelRatio()));
        finestraPrecedente = QApplication::activeWindow();
        // Outside Windows Qt gives every window with a close box the system menu, whose icon a
        // window manager then draws in the title bar; the window itself is asked for without it.
        windowHandle()->setFlags(windowHandle()->flags() & ~Qt::WindowSystemMenuHint);
        if (ultimaPosizione) {
            move(*ultimaPosizione);
        } else {
            // The frame is what is centred. Its margins are not known before the first showing
            // on X11, where move() then places the inner area instead of the frame; they are
            // taken to be those of the main window, whose frame is the same kind.
            const QWidget* principale = parentWidget() ? parentWidget()->window() : this;
            const QPoint margineAlto = principale->geometry().topLeft() - principale->pos();
            const QPoint margineNoto = geometry().topLeft() - pos();
            const QSize cornice = size() + principale->frameGeometry().size() - principale->size();
            const QRect schermo = screen()->geometry();
            const QPoint centrata(schermo.x() + std::max(0, (schermo.width() - cornice.width()) / 2),
                                  schermo.y() + std::max(0, (schermo.height() - cornice.height()) / 2));
            move(centrata + margineAlto - margineNoto);
        }
    }
    QDialog::showEvent(evento);
}

void TInforma::hideEvent(QHideEvent* evento)
{
    if (!evento->spontaneous()) {
        ultimaPosizione = pos();
        if (finestraPrecedente) finestraPrecedente->activateWindow();
    }
    QDialog::hideEvent(evento);
}

void TInforma::keyPressEvent(QKeyEvent* evento)
{
    // A dialog would close on Esc; this one answers only OK, Enter and the close box.
    if (evento->key() == Qt::Key_Escape) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

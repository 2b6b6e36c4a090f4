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
#include "ui_informa.h"
#include "versione/versione.h"

TInforma::TInforma(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::Informa>())
{
    sostituisciCaratteriMancanti();
    ui->setupUi(this);
    ui->Version->setText(QStringLiteral("Versione " MORVELA_VERSIONE));
    ui->ProgramIcon->setPixmap(iconaProgramma());
    for (QLabel* etichetta : {ui->ProductName, ui->Version, ui->Copyright, ui->Comments, ui->Label1})
        etichetta->adjustSize();
    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

TInforma::~TInforma() = default;

void TInforma::showEvent(QShowEvent* evento)
{
    if (!evento->spontaneous()) {
        finestraPrecedente = QApplication::activeWindow();
        // Outside Windows Qt gives every window with a close box the system menu, whose icon a
        // window manager then draws in the title bar; the window itself is asked for without it.
        windowHandle()->setFlags(windowHandle()->flags() & ~Qt::WindowSystemMenuHint);
        if (ultimaPosizione) {
            move(*ultimaPosizione);
        } else {
            const QRect schermo = screen()->geometry();
            move(schermo.x() + std::max(0, (schermo.width() - width()) / 2),
                 schermo.y() + std::max(0, (schermo.height() - height()) / 2));
        }
    }
    QDialog::showEvent(evento);
}

void TInforma::hideEvent(QHideEvent* evento)
{
    if (!evento->spontaneous()) {
        ultimaPosizione = pos();
        if (finestraPrecedente)
            finestraPrecedente->activateWindow();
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

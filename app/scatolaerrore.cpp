// The error box: its picture and button as the style draws message boxes, and a size within the
// screen.
#include "app/scatolaerrore.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QtMath>
#include <algorithm>

#include "accessibile/segnofuoco.h"
#include "app/rigalunga.h"
#include "schermo/entroloschermo.h"
#include "ui_scatolaerrore.h"

namespace {

qsizetype parolaPiuLunga(const QString& testo)
{
    qsizetype piuLunga = 0;
    qsizetype corrente = 0;
    for (const QChar c : testo) {
        corrente = c.isSpace() ? 0 : corrente + 1;
        piuLunga = std::max(piuLunga, corrente);
    }
    return piuLunga;
}

}  // namespace

TScatolaErrore::TScatolaErrore(const QString& testo, QWidget* parent)
    // A box to read and dismiss: no buttons to shrink or enlarge it in its title bar.
    : QDialog(parent,
              Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::ScatolaErrore>())
{
    ui->setupUi(this);
    segnaFuocoDaSubito(*this);
    setWindowTitle(QApplication::applicationDisplayName());
    // Icon, text selection and the button's place are the style's, as in its message boxes.
    const int lato = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    ui->icona->setPixmap(style()
                             ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                             .pixmap(QSize(lato, lato), devicePixelRatio()));
    ui->testo->setTextInteractionFlags(
        Qt::TextInteractionFlags(style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, this)));
    ui->pulsanti->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
    ui->testo->setText(testo);
    dimensiona(testo);
    // Enter or the space bar dismisses the box at once, whatever the message is shown in.
    ui->pulsanti->button(QDialogButtonBox::Ok)->setFocus();
}

TScatolaErrore::~TScatolaErrore() = default;

void TScatolaErrore::showEvent(QShowEvent* evento)
{
    // A screen reader reads the box out as it opens.
    QAccessibleEvent allarme(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&allarme);
    QDialog::showEvent(evento);
}

void TScatolaErrore::dimensiona(const QString& testo)
{
    const QRect disponibile = screen()->availableGeometry();
    // Where the style's message boxes start wrapping a long message.
    const int larghezza = std::min(disponibile.width() / 2, 500);
    // The title bar: the main window's, or the style's guess before any window has a frame.
    const QMargins cornice = corniceDi(*this);
    const int altezzaCornice =
        std::max(cornice.top() + cornice.bottom(), style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    // The text's row takes what the margins, the button and the title bar leave of the screen.
    const int altezzaMassima = disponibile.height() - altezzaCornice -
                               (layout()->totalMinimumSize().height() - ui->layoutMessaggio->minimumSize().height());

    // A label does not wrap inside a word and grows with its text: a message it would show wider
    // or taller than that goes in the view, breaking words that do not fit.
    const QFontMetrics misure(ui->testo->font());
    const QRect comeEtichetta = misure.boundingRect(QRect(0, 0, larghezza, QWIDGETSIZE_MAX), Qt::TextWordWrap, testo);
    if (comeEtichetta.width() <= larghezza && comeEtichetta.height() <= altezzaMassima) {
        // Wrapped only when it must be, so that a short message keeps to one line.
        if (misure.size(0, testo).width() > larghezza) {
            ui->testo->setWordWrap(true);
            ui->testo->setFixedWidth(larghezza);
        }
        return;
    }

    QTextEdit* vista = ui->testoErrore;
    vista->viewport()->setAutoFillBackground(false);
    vista->setFont(ui->testo->font());
    vista->setLineWrapColumnOrWidth(larghezza);
    vista->setWordWrapMode(parolaPiuLunga(testo) > rigaLunga ? QTextOption::WrapAnywhere
                                                             : QTextOption::WrapAtWordBoundaryOrAnywhere);
    vista->setPlainText(testo);
    const int altezzaTesto = qCeil(vista->document()->size().height());
    if (altezzaTesto <= altezzaMassima)
        vista->setFixedSize(larghezza, altezzaTesto);
    else
        vista->setFixedSize(larghezza + vista->verticalScrollBar()->sizeHint().width(), altezzaMassima);
    ui->testo->hide();
    vista->show();
}

// The error box: caption, icon, button, the closing full stop, and a size within the screen.
#include "app/mostraerrore.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
#include <QWidget>
#include <QtMath>
#include <algorithm>

#include "app/rigalunga.h"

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

// The box's label does not wrap inside a word and grows with its text, so a long message could
// make the box wider or taller than the screen. Such a message goes in a read-only view in the
// label's place, as wide as a long message's label wraps, breaking words that do not fit and
// scrolling when still too tall: the box stays on the screen with its OK button in reach.
void entroLoSchermo(QMessageBox& scatola)
{
    auto* etichetta = scatola.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!etichetta) return;
    const QString testo = scatola.text();
    const QRect disponibile = scatola.screen()->availableGeometry();
    // Where the box starts wrapping a long message on its own.
    const int larghezza = std::min(disponibile.width() / 2, 500);
    // The box's height besides its text (icon, button, margins) and a title bar like the main
    // window's; taken first from the box with its label, which errs on the large side.
    const QWidget* genitore = scatola.parentWidget();
    const int cornice = std::max(genitore ? genitore->frameGeometry().height() - genitore->height() : 0,
                                 scatola.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const int altezzaMassima = disponibile.height() - cornice -
                               (scatola.layout()->totalMinimumSize().height() - etichetta->minimumSizeHint().height());
    const QRect comeEtichetta =
        QFontMetrics(etichetta->font()).boundingRect(QRect(0, 0, larghezza, QWIDGETSIZE_MAX), Qt::TextWordWrap, testo);
    if (comeEtichetta.width() <= larghezza && comeEtichetta.height() <= altezzaMassima) return;

    auto* vista = new QTextEdit(&scatola);
    vista->setObjectName(QStringLiteral("testoErrore"));
    vista->setReadOnly(true);
    vista->setFrameShape(QFrame::NoFrame);
    vista->viewport()->setAutoFillBackground(false);
    vista->setFont(etichetta->font());
    vista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vista->setLineWrapMode(QTextEdit::FixedPixelWidth);
    vista->setLineWrapColumnOrWidth(larghezza);
    vista->setWordWrapMode(parolaPiuLunga(testo) > rigaLunga ? QTextOption::WrapAnywhere
                                                             : QTextOption::WrapAtWordBoundaryOrAnywhere);
    vista->setPlainText(testo);
    const int altezzaTesto = qCeil(vista->document()->size().height());
    // The layout gives back the label's item, which is the caller's to delete.
    delete scatola.layout()->replaceWidget(etichetta, vista);
    etichetta->hide();
    // Then exactly, with the view in its place.
    vista->setMinimumSize(larghezza, altezzaTesto);
    const int altezzaScorrevole =
        disponibile.height() - cornice - (scatola.layout()->totalMinimumSize().height() - altezzaTesto);
    if (altezzaTesto > altezzaScorrevole)
        vista->setMinimumSize(larghezza + vista->verticalScrollBar()->sizeHint().width(), altezzaScorrevole);
}

}  // namespace

QString testoErrore(const QString& messaggio)
{
    // The rule is the calculation's, shared with the command-line program.
    return QString::fromStdString(morvela::testoErrore(messaggio.toStdString()));
}

void mostraErrore(QWidget* finestra, const QString& messaggio)
{
    QMessageBox scatola(QMessageBox::Critical,
                        QApplication::applicationDisplayName(),
                        testoErrore(messaggio),
                        QMessageBox::Ok,
                        finestra ? finestra->window() : nullptr);
    scatola.setTextFormat(Qt::PlainText);
    scatola.setWindowModality(Qt::ApplicationModal);
    entroLoSchermo(scatola);
    QWidget* attiva = QApplication::activeWindow();
    scatola.exec();
    // The window that had the focus gets it back, and with it the field that was refused.
    if (attiva) attiva->activateWindow();
}

// The date field's mask, its ten-character text, the check on leaving and Esc.
#include "app/campodata.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <algorithm>

#include "app/mostraerrore.h"

namespace {

constexpr int lunghezzaData = 10;
constexpr int inizioAnno = 6;
constexpr QChar vuoto = u'_';

}  // namespace

TCampoData::TCampoData(QWidget* parent) : QLineEdit(parent)
{
    // The mask's digit positions take any Unicode number ("٢", "２", "²"); only 0 to 9 are
    // digits to the date parse, so a key or a paste bringing any other number is refused whole.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("(?:[0-9]|\\P{N})*")), this));
    impostaSeparatore(u'/');
}

void TCampoData::impostaSeparatore(QChar separatore)
{
    const QString cifre = testo();
    const QString s = QStringLiteral("\\") + separatore;
    setInputMask(QStringLiteral("99") + s + "99" + s + "0000;" + vuoto);
    impostaTesto(cifre);
}

QString TCampoData::testo() const
{
    // text() drops the empty positions; the displayed text keeps them as "_".
    QString mostrato = displayText();
    mostrato.replace(vuoto, u' ');
    return mostrato;
}

void TCampoData::impostaTesto(const QString& testo)
{
    // setText() would close the gaps left by blanks, so each digit is put in its own position.
    clear();
    for (int i = 0; i < std::min<int>(testo.size(), lunghezzaData); ++i) {
        if (testo[i] >= u'0' && testo[i] <= u'9') {
            setCursorPosition(i);
            insert(QString(testo[i]));
        }
    }
    setCursorPosition(0);
    setModified(false);
}

bool TCampoData::annoIncompleto() const
{
    return testo().mid(inizioAnno).contains(u' ');
}

void TCampoData::focusInEvent(QFocusEvent* evento)
{
    if (!visitaInCorso) {
        visitaInCorso = true;
        testoIngresso = testo();
        setModified(false);
    }
    QLineEdit::focusInEvent(evento);
}

void TCampoData::focusOutEvent(QFocusEvent* evento)
{
    QLineEdit::focusOutEvent(evento);
    // Another window taking over (the error box itself, a menu) does not leave the field.
    if (evento->reason() == Qt::ActiveWindowFocusReason || evento->reason() == Qt::PopupFocusReason)
        return;
    if (isModified() && annoIncompleto()) {
        QApplication::beep();
        setFocus(Qt::OtherFocusReason);
        mostraErrore(this, QStringLiteral("Invalid input value.  Use escape key to abandon changes"));
        return;
    }
    visitaInCorso = false;
}

void TCampoData::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape) {
        impostaTesto(testoIngresso);
        evento->accept();
        return;
    }
    QLineEdit::keyPressEvent(evento);
}

// The date field's mask, its ten-character text, the keys it takes, the check on leaving and Esc.
#include "app/campodata.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <algorithm>

#include "app/mostraerrore.h"

namespace {

constexpr int lunghezzaData = 10;
constexpr int inizioMese = 3;
constexpr int inizioAnno = 6;
constexpr QChar vuoto = u'_';

// Swallows the mouse press whose focus change the field refused. The error box took the press's
// release, so the press delivered after it would leave the button under the mouse drawn down.
class TPressioneRifiutata : public QObject {
public:
    explicit TPressioneRifiutata(QObject* genitore) : QObject(genitore)
    {
        QCoreApplication::instance()->installEventFilter(this);
        // The press follows as soon as the focus change returns, before any queued call: a
        // refusal that no press caused (the wheel) leaves nothing behind.
        QTimer::singleShot(0, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() != QEvent::MouseButtonPress && evento->type() != QEvent::MouseButtonDblClick) return false;
        QCoreApplication::instance()->removeEventFilter(this);
        evento->accept();
        return true;
    }
};

}  // namespace

TCampoData::TCampoData(QWidget* parent) : QLineEdit(parent)
{
    // The mask's digit positions take any Unicode number ("٢", "２", "²"); only 0 to 9 are
    // digits to the date parse, so a key or a paste bringing any other number is refused whole.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("(?:[0-9]|\\P{N})*")), this));
    impostaSeparatore(u'/');
}

void TCampoData::impostaSeparatore(QChar nuovo)
{
    const QString cifre = testo();
    separatore = nuovo;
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
    // A masked edit entered by keyboard puts the cursor on the first position in overwrite mode;
    // selected whole, as every other field, the date typed next replaces the old one entirely.
    const Qt::FocusReason motivo = evento->reason();
    if (motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason || motivo == Qt::ShortcutFocusReason)
        selectAll();
}

void TCampoData::focusOutEvent(QFocusEvent* evento)
{
    QLineEdit::focusOutEvent(evento);
    // Another window taking over (the error box itself, a menu) does not leave the field.
    if (evento->reason() == Qt::ActiveWindowFocusReason || evento->reason() == Qt::PopupFocusReason) return;
    if (isModified() && annoIncompleto()) {
        QApplication::beep();
        setFocus(Qt::OtherFocusReason);
        mostraErrore(this, QStringLiteral("Invalid input value.  Use escape key to abandon changes"));
        if (evento->reason() == Qt::MouseFocusReason) new TPressioneRifiutata(this);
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
    const QString carattere = evento->text();
    const bool comando = evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (carattere.size() == 1 && carattere[0].isPrint() && !comando) {
        // The mask would take "_" or a blank as an empty position and move on; only a digit or
        // the separator may change the text.
        if (carattere[0] == separatore)
            chiudiGruppo();
        else if (carattere[0] < u'0' || carattere[0] > u'9') {
            evento->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(evento);
}

void TCampoData::chiudiGruppo()
{
    // The separator jumps to the next group, and what the group it leaves held after the cursor
    // would stay: "2/" over "11" would read as 21, so that rest becomes blank ("2 " reads as 2).
    // Right after a separator the key only confirms the jump the last digit made; in the year
    // it does nothing.
    if (hasSelectedText()) del();
    const int posizione = cursorPosition();
    const int fineGruppo = posizione < inizioMese ? inizioMese - 1 : inizioAnno - 1;
    if (posizione == inizioMese || posizione >= fineGruppo) return;
    setSelection(posizione, fineGruppo - posizione);
    del();
}

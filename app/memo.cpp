// Reading a movement list line by line, adding a line, its alignment, how it wraps and scrolls.
#include "app/memo.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

#include "accessibile/segnofuoco.h"
#include "app/rigalunga.h"

namespace {

bool fineRiga(QChar c)
{
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

}  // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    // Emitted before the changed lines are laid out, so a long line is laid out once, cheaply.
    connect(document(), &QTextDocument::contentsChange, this, [this](int posizione, int, int aggiunti) {
        scegliAndataACapo(posizione, aggiunti);
    });
    // Scrolling moves what is drawn, the edges' shades with it: they are drawn again instead.
    const auto ridisegna = [this] { viewport()->update(); };
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, ridisegna);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, ridisegna);
}

Qt::Alignment TMemo::allineamento() const
{
    return document()->defaultTextOption().alignment();
}

void TMemo::setAllineamento(Qt::Alignment allineamento)
{
    QTextOption opzione = document()->defaultTextOption();
    opzione.setAlignment(allineamento);
    document()->setDefaultTextOption(opzione);
}

std::vector<std::string> TMemo::righe() const
{
    // The raw text keeps what toPlainText() would change (a no-break space there becomes a
    // blank, which the amount parse would then accept). Lines end at a paragraph break, where
    // Enter or a pasted "\r\n", "\n" or "\r" put them, and at a line separator, which the list
    // also draws as a new line. One pass over the text: no line is looked up from the top.
    const QString testo = document()->toRawText();
    std::vector<std::string> risultato;
    risultato.reserve(static_cast<std::size_t>(document()->blockCount()));
    qsizetype inizio = 0;
    for (qsizetype i = 0; i <= testo.size(); ++i) {
        if (i == testo.size() || fineRiga(testo[i])) {
            risultato.push_back(QStringView(testo).sliced(inizio, i - inizio).toUtf8().toStdString());
            inizio = i + 1;
        }
    }
    if (risultato.back().empty()) risultato.pop_back();
    return risultato;
}

void TMemo::aggiungiRiga(const std::string& riga)
{
    // Only the new line is written, so adding to a long list costs no more than to a short one.
    QTextCursor fine(document());
    fine.movePosition(QTextCursor::End);
    const QString ultima = fine.block().text();
    // An empty last line is the one righe() leaves out: the new line takes its place.
    if (!ultima.isEmpty() && !fineRiga(ultima.back())) fine.insertBlock();
    fine.insertText(QString::fromStdString(riga));
    moveCursor(QTextCursor::End);
}

void TMemo::impostaRighe(const morvela::RigheMemo& righe)
{
    // A paragraph per line makes the list's document cost most of the time of a long list, so
    // lines go in paragraphs of a few hundred characters, one line separator between lines,
    // which righe() and the screen take as line ends all the same. Short paragraphs keep each
    // key typed into a long list laid out cheaply, and below a long line's length.
    constexpr qsizetype caratteriParagrafo = 512;
    QString testo;
    qsizetype paragrafo = 0;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const std::string_view riga = righe[i];
        const QString linea = QString::fromUtf8(riga.data(), static_cast<qsizetype>(riga.size()));
        if (i > 0) {
            const bool nuovo = paragrafo + 1 + linea.size() > caratteriParagrafo;
            testo += nuovo ? QChar(u'\n') : QChar(QChar::LineSeparator);
            paragrafo = nuovo ? 0 : paragrafo + 1;
        }
        testo += linea;
        paragrafo += linea.size();
    }
    // An empty last line needs the line end after it, as righe() leaves out the one after the text.
    if (!righe.empty() && righe.back().empty()) testo += QLatin1Char('\n');
    setPlainText(testo);
}

void TMemo::scegliAndataACapo(int posizione, int aggiunti)
{
    // A list shorter than a long line has none left: it wraps at word boundaries again. A longer
    // one keeps wrapping anywhere once a long line came in, rather than measure every line.
    if (document()->characterCount() <= rigaLunga) {
        if (wordWrapMode() != QTextOption::WrapAtWordBoundaryOrAnywhere)
            setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        return;
    }
    if (wordWrapMode() == QTextOption::WrapAnywhere) return;
    const QTextBlock ultimo = document()->findBlock(posizione + aggiunti);
    for (QTextBlock blocco = document()->findBlock(posizione); blocco.isValid(); blocco = blocco.next()) {
        if (blocco.length() > rigaLunga) {
            setWordWrapMode(QTextOption::WrapAnywhere);
            return;
        }
        if (blocco == ultimo) break;
    }
}

void TMemo::scorriCon(TMemo* altra)
{
    for (auto [da, a] : {std::pair{this, altra}, std::pair{altra, this}}) {
        da->compagna_ = a;
        connect(da->verticalScrollBar(), &QScrollBar::valueChanged, a, [da, a](int riga) {
            if (da->segue_) return;
            a->segue_ = true;
            a->verticalScrollBar()->setValue(riga);
            a->segue_ = false;
        });
    }
}

void TMemo::wheelEvent(QWheelEvent* evento)
{
    QPlainTextEdit::wheelEvent(evento);
    // A shorter list that cannot scroll further leaves the wheel to the longer one, which it follows.
    if (!evento->isAccepted() && compagna_ && !(evento->modifiers() & Qt::ControlModifier)) {
        evento->accept();
        QCoreApplication::sendEvent(compagna_->verticalScrollBar(), evento);
    }
}

void TMemo::focusInEvent(QFocusEvent* evento)
{
    QPlainTextEdit::focusInEvent(evento);
    viewport()->update();
}

void TMemo::focusOutEvent(QFocusEvent* evento)
{
    QPlainTextEdit::focusOutEvent(evento);
    viewport()->update();
}

void TMemo::paintEvent(QPaintEvent* evento)
{
    QPlainTextEdit::paintEvent(evento);
    QPainter pittore(viewport());
    // The caret alone is too thin a sign of where the keys go.
    if (hasFocus()) disegnaSegnoFuoco(pittore, viewport()->rect(), palette(), palette().color(QPalette::Base));
    const QScrollBar* barra = verticalScrollBar();
    if (barra->minimum() == barra->maximum()) return;
    const int altezza = std::max(4, fontMetrics().height() / 2);
    const QRect area = viewport()->rect();
    // From the text's colour at the edge to nothing a half line in, readable in any palette.
    const auto sfuma = [&](int bordo, int dentro) {
        QColor colore = palette().color(QPalette::Text);
        QLinearGradient sfumatura(0, bordo, 0, dentro);
        colore.setAlpha(110);
        sfumatura.setColorAt(0, colore);
        colore.setAlpha(0);
        sfumatura.setColorAt(1, colore);
        pittore.fillRect(QRect(area.left(), std::min(bordo, dentro), area.width(), altezza), sfumatura);
    };
    if (barra->value() > barra->minimum()) sfuma(area.top(), area.top() + altezza);
    if (barra->value() < barra->maximum()) sfuma(area.bottom() + 1, area.bottom() + 1 - altezza);
}

// Reading and writing a movement list line by line, and its alignment.
#include "app/memo.h"

#include <QStringList>
#include <QTextDocument>
#include <QTextOption>

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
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
    // toPlainText() turns paragraph and line separators alike into "\n".
    QStringList testo = toPlainText().split(u'\n');
    if (testo.back().isEmpty())
        testo.removeLast();
    std::vector<std::string> risultato;
    risultato.reserve(testo.size());
    for (const QString& riga : testo)
        risultato.push_back(riga.toStdString());
    return risultato;
}

void TMemo::impostaRighe(const std::vector<std::string>& righe)
{
    QStringList testo;
    for (const std::string& riga : righe)
        testo.append(QString::fromStdString(riga));
    setPlainText(testo.join(u'\n'));
    moveCursor(QTextCursor::End);
}

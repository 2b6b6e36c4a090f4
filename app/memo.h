// TMemo, a movement list: editable, word wrap on, no scroll bars, Tab leaving it. It is read by
// the lines the user typed, never by the lines wrapping draws on the screen, so a date with its
// time or a long amount stays one movement however narrow the list. A shade at its top or bottom
// edge shows that it holds more lines beyond it.
#pragma once

#include <QPlainTextEdit>
#include <string>
#include <vector>

#include "calcolo/righememo.h"

class TMemo : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(Qt::Alignment allineamento READ allineamento WRITE setAllineamento)

public:
    explicit TMemo(QWidget* parent = nullptr);

    Qt::Alignment allineamento() const;
    void setAllineamento(Qt::Alignment allineamento);

    // The typed lines, every character as it is in the list; a final line break does not start
    // another line, and an empty memo has none.
    std::vector<std::string> righe() const;
    // Adds one line after the last, as if righe() had grown by it.
    void aggiungiRiga(const std::string& riga);
    // Replaces the list with these lines, so that righe() gives them back, in one edit.
    void impostaRighe(const morvela::RigheMemo& righe);

    // Keeps this list and the other scrolled to the same line, so the lines of the two face each
    // other; the mouse wheel over either scrolls both, as far as the longer one goes.
    void scorriCon(TMemo* altra);

protected:
    void paintEvent(QPaintEvent* evento) override;
    // The focus mark comes and goes with the focus.
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;

private:
    void scegliAndataACapo(int posizione, int aggiunti);

    TMemo* compagna_ = nullptr;
    // Set while this list follows its companion, so that it does not move the companion back.
    bool segue_ = false;
};

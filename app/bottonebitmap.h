// TBottoneBitmap, a push button with a picture above its caption: the glyph of its kind (a door
// to leave, a tick to confirm, a question mark for help, circling arrows to start again), with a
// greyed picture when disabled. Enter on the focused button clicks it.
#pragma once

#include <QIcon>
#include <QPushButton>

class TBottoneBitmap : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(Glifo glifo READ glifo WRITE setGlifo)

public:
    enum class Glifo { Nessuno, Porta, Spunta, Domanda, Frecce };
    Q_ENUM(Glifo)

    explicit TBottoneBitmap(QWidget* parent = nullptr);

    Glifo glifo() const;
    void setGlifo(Glifo glifo);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    // The picture for the palette and the screen's pixel ratio the button now has.
    void disegnaFigura();

    Glifo tipo = Glifo::Nessuno;
    // True while the button is the default only because it has the focus (as auto-default).
    bool predefinitoDalFocus = false;
    QIcon figura;
    qreal scalaFigura = 1;
};

// TMezzoScorrevole, the scrolling middle of a window. Where the screen has room it asks for the
// least size that shows its contents whole, so the window never cuts them; on a screen too small
// for that it asks for no more than a limit, the screen's room, and its contents scroll.
#pragma once

#include <QScrollArea>

class TMezzoScorrevole : public QScrollArea {
    Q_OBJECT

public:
    explicit TMezzoScorrevole(QWidget* parent = nullptr);

    // The most it may ask for; unlimited until set.
    void impostaLimite(QSize limite);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    // A change of the contents' least size reaches the window's layout.
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QSize limite_{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
};

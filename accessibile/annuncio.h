// Says an outcome to a screen reader without moving the focus: the result of a calculation, the
// rows imported, the file saved. Nothing is shown on screen.
#pragma once

#include <QWidget>

class TAnnuncio : public QWidget {
    Q_OBJECT

public:
    explicit TAnnuncio(QWidget* finestra);

    // Says the text now; the last one said stays as this object's name.
    void annuncia(const QString& testo);
};

// Through the announcer of the window that holds this widget, made the first time.
void annuncia(QWidget* widget, const QString& testo);

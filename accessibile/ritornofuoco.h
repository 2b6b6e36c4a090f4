// Gives the focus back where it was once a dialog closes. Qt leaves that to the window manager,
// and some give the window back without its focused field, so keys go nowhere that can be seen.
#pragma once

#include <QPointer>
#include <QWidget>

class TRitornoFuoco {
public:
    // Notes the active window and its focused widget now.
    TRitornoFuoco();
    // Activates that window again and focuses that widget, if they are still there.
    ~TRitornoFuoco();

    TRitornoFuoco(const TRitornoFuoco&) = delete;
    TRitornoFuoco& operator=(const TRitornoFuoco&) = delete;

private:
    QPointer<QWidget> finestra_;
    QPointer<QWidget> fuoco_;
};

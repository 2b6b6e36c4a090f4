// A window's frame and its place inside its screen's free area, for windows that open beside or
// above the main window on screens of any size and scale.
#pragma once

#include <QMargins>

class QWidget;

// The frame's width on each side of this window: its own once the window manager has drawn it,
// until then its parent window's, which the same window manager draws much alike. At a
// fractional scale, a pixel wider on the right and below than measured, for the rounding.
QMargins corniceDi(const QWidget& finestra);

// Moves the window, frame included, inside its screen's free area; one made larger than the
// screen one way keeps its place that way.
void entroLoSchermo(QWidget& finestra);

// The colours that mark the preview's rows, taken from the palette so that they read on a light
// desktop and on a dark one alike.
#pragma once

#include <QColor>
#include <QPalette>

// A refused row's background: Base tinted with red, as far as Text keeps a contrast of 4.5:1
// over it.
QColor sfondoScartata(const QPalette& tavolozza);

// The text of a line outside the table: from Text towards Base, so it reads as set aside, as far
// as it keeps a contrast of 4.5:1 over Base.
QColor testoSaltata(const QPalette& tavolozza);

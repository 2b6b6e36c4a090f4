// The pictures of the bitmap buttons, drawn in code: an enabled and a greyed picture per kind,
// in colours that read on the palette's buttons, with as many pixels as the screen has for them.
#pragma once

#include <QIcon>
#include <QPalette>

#include "app/bottonebitmap.h"

// scala is the screen's device pixels per pixel (1.5 at 150 %): the pictures are as large on the
// screen at any scale, and as sharp.
QIcon disegnaGlifo(TBottoneBitmap::Glifo glifo, const QPalette& tavolozza, qreal scala);

// The pictures of the bitmap buttons, drawn in code: an enabled and a greyed picture per kind,
// in colours that read on the palette's buttons.
#pragma once

#include <QIcon>
#include <QPalette>

#include "app/bottonebitmap.h"

QIcon disegnaGlifo(TBottoneBitmap::Glifo glifo, const QPalette& tavolozza);

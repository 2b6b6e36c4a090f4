// The pictures of the bitmap buttons, drawn in code: an enabled and a greyed picture per kind.
#pragma once

#include <QIcon>

#include "app/bottonebitmap.h"

QIcon disegnaGlifo(TBottoneBitmap::Glifo glifo);

// The program's icon: a 32 x 32 picture in the sixteen basic colours, drawn here so that no
// image file has to travel with the program. The main window and the about box both show it.
#pragma once

#include <QIcon>
#include <QPixmap>

// Drawn for a screen of this scale: as many pixels as the screen gives 32 of its points, so
// that it is never a small picture blown up.
QPixmap iconaProgramma(qreal scala = 1.0);
// The window icon, with its pictures for the usual scales.
QIcon iconaFinestra();

// The program's icon: a 32 x 32 picture in the sixteen basic colours, drawn here so that no
// image file has to travel with the program. The main window and the about box both show it.
#pragma once

#include <QPixmap>

QPixmap iconaProgramma();

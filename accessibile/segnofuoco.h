// The focus mark our own painted controls draw: a frame two pixels wide inside their edge, in a
// colour that stands out from what lies under it, where the style's own mark is a faint tint.
#pragma once

#include <QColor>

class QPainter;
class QPalette;
class QRect;
class QWidget;

void disegnaSegnoFuoco(QPainter& pittore, const QRect& dove, const QPalette& tavolozza, const QColor& sfondo);

// The style's focus mark shows in this window from the start, not only once Tab has been
// pressed: a keyboard user opens a dialog by its keys and must see where they go.
void segnaFuocoDaSubito(QWidget& finestra);

// Colours that read against each other, by the Web's accessibility guidelines (sRGB relative
// luminance): every colour comes from the palette, so a light desktop and a dark one alike.
#pragma once

#include <QColor>
#include <QPalette>

// The contrast ratio of two opaque colours, from 1 (the same) to 21 (black on white).
double contrasto(const QColor& a, const QColor& b);

// `quanto` (0 to 1) of `sopra` over `sotto`, opaque.
QColor miscela(const QColor& sotto, const QColor& sopra, double quanto);

// The colour itself where it stands out from the background by `minimo`, otherwise the nearest
// shade of it towards white or black (away from the background) that does.
QColor leggibileSu(const QColor& colore, const QColor& sfondo, double minimo);

// The colour of a focus mark over this background: the palette's highlight where it stands out
// well beyond the 3:1 a focus mark must have, otherwise the palette's text colour that stands out
// most.
QColor coloreFuoco(const QPalette& tavolozza, const QColor& sfondo);

// Where the breakdown window first opens: beside the main window when the screen has room for it,
// so that the figures it explains stay in sight.
#pragma once

#include <QRect>
#include <QSize>

// The breakdown's frame on the screen, given the main window's frame, its results box, the size
// the breakdown would like and the least it can be (frames included), and the screen's free area.
// On the side of the main window with room for it; where neither side has room, beside the
// results box on its roomier side, narrowed down to the least size at most; last, at the
// screen's right edge. Never larger than the screen.
QRect posizioneDettaglio(
    const QRect& principale, const QRect& risultati, QSize voluta, QSize minima, const QRect& schermo);

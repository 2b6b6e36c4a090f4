// The windows name the fonts they were drawn for ("MS Sans Serif", "Arial"). Where a font is
// missing, the system's own fallback is often much wider and cuts the texts of the narrow fields,
// so each missing family falls back to the first sans-serif font of similar width that is present.
#pragma once

class QWidget;

// Registers the fallbacks once for the whole application; each window calls it before its
// fonts are first used.
void sostituisciCaratteriMancanti();

// Windows still has "MS Sans Serif", but as a bitmap font cut at a few sizes, jagged or blurred
// when the display is scaled: there a window and its parts take its outline successor, drawn to
// the same widths. Called on a window just built; elsewhere it changes nothing.
void usaCaratteriScalabili(QWidget& finestra);

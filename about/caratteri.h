// The windows name the fonts they were drawn for ("MS Sans Serif", "Arial"). Where a font is
// missing, the system's own fallback is often much wider and cuts the texts of the narrow fields,
// so each missing family falls back to the first sans-serif font of similar width that is present.
#pragma once

// Registers the fallbacks once for the whole application; each window calls it before its
// fonts are first used.
void sostituisciCaratteriMancanti();

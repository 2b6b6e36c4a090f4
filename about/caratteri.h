// The windows name the fonts they were drawn for ("MS Sans Serif", "Arial"). Where a font is
// missing, the system's own fallback is often much wider and cuts the texts of the narrow fields,
// so a missing family is replaced by the first sans-serif font of similar width that is present.
#pragma once

class QWidget;

void sostituisciCaratteriMancanti(QWidget* finestra);

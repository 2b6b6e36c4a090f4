// Keeps the row the arrows start from in sight in an item view reached from the keyboard: the
// style's mark on the current cell alone can hardly be seen, in a dark palette least of all, so
// the current row (the first, if none) shows selected when the focus comes by a key.
#pragma once

class QAbstractItemView;

void rigaCorrenteVisibile(QAbstractItemView* vista);

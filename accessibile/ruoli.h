// The role a screen reader is told for a widget class of ours that Qt exposes as a mere pane:
// a top-level QWidget reads as a "filler", not as the window it is.
#pragma once

#include <QAccessible>

class QString;

// From now on every widget of this class (its metaObject's class name) has this role.
void assegnaRuolo(const QString& classe, QAccessible::Role ruolo);

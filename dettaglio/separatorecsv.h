// The cells' separator of the CSV the breakdown saves: the one the user's spreadsheet splits
// columns on. Windows keeps it among the regional settings as the list separator; other systems
// have no such setting, and there it is the semicolon, which no figure holds.
#pragma once

#include <QString>

// The separator a list separator setting gives: the setting when it is one ASCII punctuation
// mark or symbol other than a quote, or a tab; otherwise, as for a missing setting, the semicolon.
char separatoreCsvDa(const QString& separatoreElenco);
// The system's: Windows' regional list separator, elsewhere the semicolon.
char separatoreCsv();

// The writer of the delimited text tabella.h reads: a sheet's cells joined by a separator, one
// line per row, as spreadsheets open a CSV file or a pasted block of cells.
#pragma once

#include <string>
#include <vector>

namespace morvela {

// Cells joined by the separator, one line per row ending in "\n"; a cell holding the
// separator, a quote or a line break, or starting or ending in a blank, is quoted, its quotes
// doubled.
std::string foglioComeTesto(const std::vector<std::vector<std::string>>& foglio, char separatore);
std::string rigaComeTesto(const std::vector<std::string>& riga, char separatore);

}  // namespace morvela

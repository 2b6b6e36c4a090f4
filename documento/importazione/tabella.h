// A delimited text cut into rows and cells, and the guess of its separator. Every row keeps its
// number in the file, so a refused row can be named.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace morvela {

// Limits that keep any input bounded: a longer line is refused whole, cells past the last
// considered one are ignored.
inline constexpr std::size_t lunghezzaMassimaRiga = 65536;
inline constexpr std::size_t colonneMassime = 256;

struct RigaTabella {
    std::size_t numero = 0;          // in the file, from 1, as a spreadsheet counts its rows
    std::vector<std::string> celle;  // blanks around each cell and its quotes removed
    bool troppoLunga = false;        // then celle is empty

    bool vuota() const;
};

// The separators an export may use, in the order preferred when two fit equally well.
inline constexpr std::string_view separatoriNoti = ";\t|,";

// The separator that gives the most lines the same number of cells (two or more), outside
// double quotes; ';' when none does.
char rilevaSeparatore(std::string_view testo);

// One row per line ("\n", "\r\n" or "\r"), but for the line ends inside a quoted cell, which
// the cell keeps as they are. A doubled quote inside quotes is a quote; a quote that no later
// line closes within lunghezzaMassimaRiga closes at the end of its own line.
std::vector<RigaTabella> dividiTabella(std::string_view testo, char separatore);

// "punto e virgola", "virgola", "tabulazione", "barra verticale".
std::string nomeSeparatore(char separatore);

}  // namespace morvela

// Which columns of an export hold the date and the amount, suggested from the header texts and,
// without a telling header, from what the cells hold.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "documento/importazione/tabella.h"

namespace morvela {

struct ColonneImporto {
    std::optional<std::size_t> importo;
    std::optional<std::size_t> entrate;
    std::optional<std::size_t> uscite;
};

// The column with the most cells shaped as dates (the leftmost of equals, so an operation date
// comes before a value date); nothing when no cell is.
std::optional<std::size_t> colonnaDateDalContenuto(std::span<const RigaTabella> righe);

// Entrate/Uscite, Accrediti/Addebiti, Avere/Dare (and their English names) when the header has
// both of a pair; else a header naming one amount; else the column whose cells are most often
// amounts. Neither a column holding dates nor a balance column is ever suggested.
ColonneImporto colonneImportoSuggerite(const std::vector<std::string>& intestazioni,
                                       std::span<const RigaTabella> righe,
                                       std::size_t colonnaData);

// The column whose header names a description of the movement (Descrizione, Causale,
// Description, Dettagli, Memo), among those not holding the date or an amount; none without such
// a header.
std::optional<std::size_t> colonnaDescrizioneSuggerita(const std::vector<std::string>& intestazioni,
                                                       std::size_t colonnaData,
                                                       const ColonneImporto& importi);

// The text in lower case, ASCII letters only changed: headers are matched with it.
std::string minuscolo(std::string testo);

}  // namespace morvela

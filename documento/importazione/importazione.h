// Movements brought in from a bank's or a broker's export: what was detected in the file, the
// rows read as (date, amount) and every row that could not be read, with its line and reason.
// Every detected choice can be overridden, so a preview can show it and let the user change it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calcolo/importo.h"
#include "documento/importazione/codifica.h"
#include "documento/importazione/formadata.h"
#include "documento/importazione/formanumero.h"

namespace morvela {

// A column named by its position (from 0) or by the text of its header, matched ignoring case.
using Colonna = std::variant<std::size_t, std::string>;

// "3" is the third column, any other text a header.
Colonna colonnaDaTesto(std::string_view testo);

struct OpzioniImportazione {
    std::optional<Codifica> codifica;
    std::optional<char> separatore;
    std::optional<std::size_t> rigaIntestazione;  // line of the file, from 1; 0 for none
    std::optional<Colonna> colonnaData;
    std::optional<Colonna> colonnaImporto;
    std::optional<std::pair<Colonna, Colonna>> colonneEntrateUscite;
    std::optional<FormaData> formaData;
    std::optional<FormaNumero> formaNumero;
    bool segnoInvertito = false;  // a current account shows money put into the investment as an outflow
    bool ordinaPerData = false;   // stable: rows of one day keep the file's order
};

struct Rilevamento {
    Codifica codifica = Codifica::Utf8;
    char separatore = ';';
    std::size_t rigaIntestazione = 0;       // line of the file, from 1; 0 for none
    std::vector<std::string> intestazioni;  // empty without a header row
    std::size_t colonnaData = 0;            // from 0
    std::optional<std::size_t> colonnaImporto;
    std::optional<std::size_t> colonnaEntrate;  // with colonnaUscite, when the amount is in two columns
    std::optional<std::size_t> colonnaUscite;
    std::optional<std::size_t> colonnaDescrizione;  // from a header naming one
    FormaData formaData = FormaData::GiornoMeseAnno;
    FormaNumero formaNumero = FormaNumero::VirgolaDecimale;
    std::vector<std::string> note;                // lines skipped before and after the table, and why
    std::vector<std::vector<std::string>> celle;  // every line's cells, for a preview
};

struct MovimentoImportato {
    std::size_t riga = 0;  // line of the file, from 1
    DataCivile data;
    TImporto importo;
    std::string descrizione;  // the description column's cell, on one line; empty without one
};

struct RigaScartata {
    std::size_t riga = 0;
    std::string motivo;

    friend bool operator==(const RigaScartata&, const RigaScartata&) = default;
};

struct Importazione {
    Rilevamento rilevamento;
    std::vector<MovimentoImportato> movimenti;
    std::vector<RigaScartata> scartate;
};

// Throws Errore when no table of dates and amounts can be found or an option names a column
// the file does not have.
Importazione importa(std::string_view byte, const OpzioniImportazione& opzioni = {});

}  // namespace morvela

// The command line of morvela-calcola: options, file names, and the texts of --help and
// --version.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "documento/importazione/importazione.h"

namespace morvela::comando {

enum class TipoFormato { Testo, Csv, Json };

struct Opzioni {
    bool aiuto = false;
    bool versione = false;
    bool dettaglio = false;
    TipoFormato formato = TipoFormato::Testo;
    std::optional<std::string> locale;       // none: the environment's
    std::vector<std::string> file;           // "-" is standard input; none means it alone
    bool importa = false;                    // the files are bank exports, printed as movement lines
    bool anni = false;                       // the statement year by year, cut by the valuations
    std::optional<std::string> valutazioni;  // with anni: a file of data;valore lines, not the document's
    OpzioniImportazione importazione;
};

// A command line that cannot be run; the message, in Italian, names what is wrong.
class ErroreUso : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the arguments after the program's name. Options take their value as the next argument
// or after "="; "--" ends the options. Throws ErroreUso.
Opzioni leggiOpzioni(const std::vector<std::string>& argomenti);

std::string testoAiuto();
std::string testoVersione();

}  // namespace morvela::comando

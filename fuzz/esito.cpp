// The documented messages of the calculation, for the fuzz targets to check against.
#include "fuzz/esito.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace morvela::fuzz {

namespace {

// richiediMessaggioNoto compares against these whole, so one character more or less in a message
// aborts the run. The count in the type must follow the list: a number larger than the entries
// would leave empty views at the end, and an empty message would then pass.
constexpr std::array<std::string_view, 13> messaggiFissi = {
    "Inserire un importo nel campo Versamento iniziale",
    "Inserire un importo maggiore di zero",
    "Inserire un importo nel campo Montante finale",
    "L'importo indicato nel Montante finale è errato, inserire un importo maggiore di 0",
    "Inserire una data valida per il versamento iniziale",
    "Inserire una data valida per il versamento finale",
    "Inserire un importo nel campo previsto",
    "Inserire un importo maggiore o minore di zero",
    "Inserire una data valida",
    "Inserire una data posteriore alla data del versamento iniziale",
    "Invalid floating point operation",
    "Floating point division by zero",
    "Floating point overflow",
};

// Each ending starts with the quote that closes the quoted text: for the text abc the first one
// gives 'abc' is not a valid floating point value.
constexpr std::array<std::string_view, 2> codeConversione = {
    "' is not a valid floating point value",
    "' is not a valid date and time",
};

}  // namespace

void guasto(std::string_view motivo, std::string_view dettaglio)
{
    // A string_view need not end in a NUL, so each length goes along as the precision, which
    // printf takes as an int.
    std::fprintf(stderr,
                 "%.*s: %.*s\n",
                 static_cast<int>(motivo.size()),
                 motivo.data(),
                 static_cast<int>(dettaglio.size()),
                 dettaglio.data());
    std::abort();
}

void richiediMessaggioNoto(std::string_view messaggio, const std::vector<std::string>& testiLetti)
{
    if (std::find(messaggiFissi.begin(), messaggiFissi.end(), messaggio) != messaggiFissi.end()) return;
    // Both endings are tried with each text, since the message does not tell which text it quotes.
    // An empty text counts only if the caller put one in the list.
    for (std::string_view coda : codeConversione) {
        for (const std::string& testo : testiLetti)
            if (messaggio == "'" + testo + std::string(coda)) return;
    }
    guasto("undocumented message", messaggio);
}

}  // namespace morvela::fuzz

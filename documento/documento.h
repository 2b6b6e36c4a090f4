// What a document holds beside the window's fields: the comments and blank lines of the file, the
// valuations, and the descriptions of the cash flows, each kept where it stood so that a file
// opened and saved again comes back as it was.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "calcolo/campi.h"

namespace morvela {

// The investment's value on a day of the period, as the file writes it: the date AAAA-MM-GG and
// the amount in the fixed form.
struct Valutazione {
    std::string data;
    std::string valore;
    std::string descrizione;

    friend bool operator==(const Valutazione&, const Valutazione&) = default;
};

struct Documento {
    static constexpr std::size_t nessunMovimento = static_cast<std::size_t>(-1);

    // A comment or blank line (as the file holds it, without its line end) or a valuation, before
    // cash flow `primaDelFlusso`: 0 the initial deposit, then the movements, then the final value;
    // the count of flows puts it at the end.
    struct Annotazione {
        std::size_t primaDelFlusso = 0;
        std::variant<std::string, Valutazione> contenuto;
        // The date and amount texts of the movement it stands before, if it stands before one.
        std::optional<std::pair<std::string, std::string>> movimentoSeguente;

        friend bool operator==(const Annotazione&, const Annotazione&) = default;
    };

    // A movement's description, with the texts its lines showed when the document was read or
    // saved: it stays with the movement as long as a line of the lists still holds them.
    struct Descrizione {
        std::size_t movimento = nessunMovimento;  // its line in the lists (from 0), if placed
        std::string data;
        std::string importo;
        std::string testo;

        friend bool operator==(const Descrizione&, const Descrizione&) = default;
    };

    std::vector<Annotazione> annotazioni;
    std::string descrizioneIniziale;
    std::string descrizioneFinale;
    // Only the movements that have one, in the order of the lists; those an import adds follow,
    // not placed yet.
    std::vector<Descrizione> descrizioni;
    std::size_t movimenti = 0;  // the movements of the fields it was read with or last saved with

    std::vector<Valutazione> valutazioni() const;

    // The document for these fields: each description goes to the first line, in order, that
    // holds its texts (none is left for a line whose texts changed); an annotation before a
    // movement goes before the first line after the annotations above it that holds the
    // movement's texts, or keeps its place when none does, and those past the movements now
    // there go before the final value.
    Documento allineato(const Campi& campi) const;

    // Notes for each annotation before a movement the texts of that movement in the fields.
    void ancora(const Campi& campi);

    friend bool operator==(const Documento&, const Documento&) = default;
};

}  // namespace morvela

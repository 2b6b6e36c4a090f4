// Opening a document, a file or standard input, into the window's fields: all of them, or an
// error that says which file, which line and why.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

#include "calcolo/campi.h"
#include "calcolo/impostazioni.h"
#include "documento/documento.h"
#include "documento/lettorefile.h"
#include "documento/righeflussi.h"

namespace morvela {

// "conti.txt: " or, for what concerns one line, "conti.txt:3: ": how every message about an
// input starts.
inline std::string prefisso(const std::string& nome, std::optional<std::size_t> riga = std::nullopt)
{
    return nome + (riga ? ":" + std::to_string(*riga) : "") + ": ";
}

// An input that could not be read, or a line the reader refused: the message names the input
// ("conti.txt: ...") and the line when there is one ("conti.txt:3: ...").
class ErroreSorgente : public std::runtime_error {
public:
    ErroreSorgente(const std::string& nome, std::optional<std::size_t> riga, const std::string& motivo)
        : std::runtime_error(prefisso(nome, riga) + motivo), riga_(riga), motivo_(motivo)
    {
    }

    const std::optional<std::size_t>& riga() const { return riga_; }
    // The message without the name and the line.
    const std::string& motivo() const { return motivo_; }

private:
    std::optional<std::size_t> riga_;
    std::string motivo_;
};

// What an input filled: the window's fields, the line each cash flow came from, what the document
// holds beside the fields, and what the reader wants said about it.
struct Sorgente {
    Campi campi;
    RigheFlussi righe;
    Documento documento;
    std::vector<AvvisoLettura> avvisi;
    std::vector<std::size_t> righeValutazioni;  // the line of each of the document's valuations
};

// Reads the file (standard input for "-") in pieces through a LettoreFile, into the forms of
// `impostazioni`. Throws ErroreSorgente.
Sorgente leggiSorgente(const std::string& nome, const Impostazioni& impostazioni);

}  // namespace morvela

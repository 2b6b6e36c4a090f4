// The reader of an investment file: one cash flow per line, "data;importo" (a tab works as the
// separator too); the first line is the initial deposit, the last the final value, the lines
// between are the movements. It fills the fields the window fills, with the texts exactly as
// they stand between the separators, empty ones included, and checks nothing the calculation
// checks itself: a line pairs one line of the date list with one of the amount list.
// It takes the bytes in pieces as they arrive, so a file is never held whole beside the lists.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calcolo/campi.h"
#include "documento/righeflussi.h"

namespace morvela {

// A line the reader refuses: its number (from 1) and why, in Italian.
class ErroreRiga : public std::runtime_error {
public:
    ErroreRiga(std::size_t riga, const std::string& motivo) : std::runtime_error(motivo), riga_(riga) {}

    std::size_t riga() const { return riga_; }

private:
    std::size_t riga_;
};

// The text of the window's untouched date field with this date separator: what an empty date
// of the initial deposit or of the final value stands for.
std::string dataVuotaCon(const std::string& separatoreData);

class LettoreFile {
public:
    // `dataVuota`: the text an empty or missing initial or final date becomes, the window's empty
    // date field.
    explicit LettoreFile(const std::string& dataVuota = morvela::dataVuota);

    // Reserves the movement lists for about this many lines (a guess from the file's size):
    // the lists then never move while they grow, and room not used is never touched.
    void riserva(std::size_t righe);

    // The next bytes of the file; a line may run across pieces. Throws ErroreRiga.
    void leggi(std::string_view pezzo);

    // The end of the file: the fields as the window would hold them. With no line the amount
    // fields stay empty and with one line the final value's do, for the calculation to refuse
    // as the window does. Throws ErroreRiga when it refuses a last line without a line end.
    Campi fine();

    // The longest line read, in bytes: far past any cash flow, and a bound on the memory a file
    // with no line end (a device, a binary) can take before it is refused.
    static constexpr std::size_t massimoByteRiga = std::size_t{1} << 20;

    // The file's line of every flow read.
    const RigheFlussi& righeFlussi() const { return righeFlussi_; }

private:
    void riga(std::string_view testo);
    // Refuses the line being read once it holds `byte` bytes, too many; `coda` is its latest part.
    void controllaLunghezza(std::size_t byte, std::string_view coda) const;

    Campi campi_;
    std::string inSospeso_;   // the start of a line whose end has not arrived yet
    std::size_t righe_ = 0;   // lines seen so far, skipped ones included
    std::size_t flussi_ = 0;  // lines that held a cash flow
    RigheFlussi righeFlussi_;
};

}  // namespace morvela

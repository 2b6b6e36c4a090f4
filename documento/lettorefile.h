// The reader of an investment file, in either of its two forms. A document begins with the line
// "#morvela;documento;2" and has a line "tipo;data;importo;descrizione" per cash flow (tipo
// iniziale, movimento or finale) or valuation (valutazione), dates and amounts in the fixed
// forms of formacanonica.h or, after an apostrophe, a text kept as the user left it. A plain
// file, as people and scripts write it, has "data;importo" lines (a tab works as the separator
// too) in the locale's forms: the first line is the initial deposit, the last the final value,
// the lines between are the movements.
// Either fills the fields the window fills, in the locale's forms, and checks nothing the
// calculation checks itself: a line pairs one line of the date list with one of the amount
// list. Comments, blank lines, valuations and descriptions go into a Documento.
// It takes the bytes in pieces as they arrive, so a file is never held whole beside the lists.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calcolo/campi.h"
#include "calcolo/datagiorno.h"
#include "calcolo/impostazioni.h"
#include "documento/documento.h"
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

// What the reader wants the user to know about a file it read: the line and a sentence.
struct AvvisoLettura {
    std::size_t riga = 0;
    std::string testo;

    friend bool operator==(const AvvisoLettura&, const AvvisoLettura&) = default;
};

// The version of the document form this program reads and writes.
inline constexpr int versioneDocumento = 2;
// The first line of a document, without its version number.
inline constexpr std::string_view segnoDocumento = "#morvela;documento;";

class LettoreFile {
public:
    // The fields come in the forms of `impostazioni`, an empty or missing initial or final date
    // as the window's empty date field; a plain file's two-digit years are in the century of
    // `annoCorrente`.
    explicit LettoreFile(const Impostazioni& impostazioni = {}, int annoCorrente = annoDellOrologio());

    // Reserves the movement lists for a file of this many bytes: the lists then never move
    // while they grow, and room not used is never touched.
    void riserva(std::size_t byte);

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
    // After fine(): the comments, valuations and descriptions.
    Documento documento() { return std::move(documento_); }
    // The line of each valuation, in the order of the document's valuations.
    const std::vector<std::size_t>& righeValutazioni() const { return righeValutazioni_; }
    // After fine(): a plain file whose dates read one way as day first and another as month
    // first, with nothing in it to settle which, is named at its first such line.
    const std::vector<AvvisoLettura>& avvisi() const { return avvisi_; }

private:
    enum class Forma { Ignota, Semplice, Documento };

    void riga(std::string_view testo);
    void rigaSemplice(std::string_view testo);
    void rigaDocumento(std::string_view testo);
    void versione(std::string_view testo);
    // A plain file's initial or final date as the window's date field can hold it.
    std::string dataDelCampo(std::string&& data, std::size_t riga) const;
    // Notes whether a plain file's date settles the order of day and month, or leaves it open.
    void osservaOrdine(std::string_view data);
    // Refuses the line being read once it holds `byte` bytes, too many; `coda` is its latest part.
    void controllaLunghezza(std::size_t byte, std::string_view coda) const;

    Impostazioni impostazioni_;
    int annoCorrente_;
    std::string dataVuota_;
    Campi campi_;
    std::string inSospeso_;   // the start of a line whose end has not arrived yet
    std::size_t righe_ = 0;   // lines seen so far, skipped ones included
    std::size_t flussi_ = 0;  // lines that held a cash flow
    RigheFlussi righeFlussi_;
    Forma forma_ = Forma::Ignota;
    bool finaleLetto_ = false;
    Documento documento_;
    std::vector<std::size_t> righeValutazioni_;
    std::vector<AvvisoLettura> avvisi_;
    // Whether day and month could swap in the locale's order, whether a date settled it, and
    // the first line where they would.
    bool ordineDaDecidere_ = false;
    std::optional<std::size_t> primaAmbigua_;
};

}  // namespace morvela

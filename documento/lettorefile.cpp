// Line ends are "\n" or "\r\n", as a spreadsheet on any system writes them; a UTF-8 byte order
// mark in front of the first line is dropped. Every other byte, NUL included, is the field's.
// The refusals name the likely cause (UTF-16, CR-only line ends, a trailing separator) when a
// line's shape points to one.
#include "documento/lettorefile.h"

#include <cstdint>
#include <utility>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace morvela {

namespace {

constexpr std::string_view bom = "\xEF\xBB\xBF";
constexpr const char* fineRigaSoloCr = "le righe finiscono con il solo CR: vanno separate da LF o da CR LF";

// A line of a UTF-16 file: the byte order mark, or a NUL beside a byte that is not, as a date or
// a "#" starts in UTF-16 without the mark.
bool utf16(std::string_view riga)
{
    if (riga.starts_with("\xFF\xFE") || riga.starts_with("\xFE\xFF")) return true;
    return riga.size() >= 2 && (riga[0] == '\0') != (riga[1] == '\0');
}

// The first ";" or tab from `da` on; a plain loop, as find_first_of searches the set once per byte.
std::size_t separatore(std::string_view testo, std::size_t da = 0)
{
    for (std::size_t i = da; i < testo.size(); ++i)
        if (testo[i] == ';' || testo[i] == '\t') return i;
    return std::string_view::npos;
}

// Asks for 2 MiB pages over the whole 2 MiB pages inside a reserved list: filling a million
// movements otherwise takes one page fault per 4 KiB, a third of the program's time. Only a hint:
// pages never touched still cost no memory.
void pagineGrandi(void* inizio, std::size_t byte)
{
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t pagina = std::uintptr_t{2} << 20;
    const auto da = (reinterpret_cast<std::uintptr_t>(inizio) + pagina - 1) & ~(pagina - 1);
    const auto a = (reinterpret_cast<std::uintptr_t>(inizio) + byte) & ~(pagina - 1);
    if (a > da) ::madvise(reinterpret_cast<void*>(da), a - da, MADV_HUGEPAGE);
#else
    (void)inizio;
    (void)byte;
#endif
}

}  // namespace

std::string dataVuotaCon(const std::string& separatoreData)
{
    return "  " + separatoreData + "  " + separatoreData + "    ";
}

LettoreFile::LettoreFile(const std::string& dataVuota)
{
    campi_.Edatai = dataVuota;
    campi_.Edataf = dataVuota;
}

void LettoreFile::riserva(std::size_t righe)
{
    campi_.Mmovimento.reserve(righe);
    campi_.Mdata.reserve(righe);
    pagineGrandi(campi_.Mmovimento.data(), righe * sizeof(std::string));
    pagineGrandi(campi_.Mdata.data(), righe * sizeof(std::string));
}

void LettoreFile::leggi(std::string_view pezzo)
{
    for (std::size_t a_capo; (a_capo = pezzo.find('\n')) != std::string_view::npos; pezzo.remove_prefix(a_capo + 1)) {
        controllaLunghezza(inSospeso_.size() + a_capo, pezzo.substr(0, a_capo));
        if (inSospeso_.empty()) {
            riga(pezzo.substr(0, a_capo));
        } else {
            inSospeso_.append(pezzo.substr(0, a_capo));
            riga(inSospeso_);
            inSospeso_.clear();
        }
    }
    controllaLunghezza(inSospeso_.size() + pezzo.size(), pezzo);
    inSospeso_.append(pezzo);
}

void LettoreFile::controllaLunghezza(std::size_t byte, std::string_view coda) const
{
    if (byte <= massimoByteRiga) return;
    // A file whose lines end in CR alone reads as one long line: say so rather than "too long".
    const auto soloCr = [](std::string_view testo) {
        const std::size_t cr = testo.find('\r');
        return cr != std::string_view::npos && cr + 1 < testo.size();
    };
    if (soloCr(inSospeso_) || soloCr(coda)) throw ErroreRiga(righe_ + 1, fineRigaSoloCr);
    throw ErroreRiga(righe_ + 1, "riga troppo lunga");
}

Campi LettoreFile::fine()
{
    if (!inSospeso_.empty()) {
        riga(inSospeso_);
        inSospeso_.clear();
    }
    // The last cash flow went into the lists with the movements: it is the final value. An empty
    // date leaves the window's empty date field.
    if (flussi_ > 1) {
        if (!campi_.Mdata.back().empty()) campi_.Edataf = std::move(campi_.Mdata.back());
        campi_.Efinale = std::move(campi_.Mmovimento.back());
        campi_.Mdata.pop_back();
        campi_.Mmovimento.pop_back();
    }
    return std::move(campi_);
}

void LettoreFile::riga(std::string_view testo)
{
    ++righe_;
    if (righe_ == 1 && testo.starts_with(bom)) testo.remove_prefix(bom.size());
    if (testo.ends_with('\r')) testo.remove_suffix(1);
    // Before the comments: a UTF-16 "#" is one too.
    if (utf16(testo)) throw ErroreRiga(righe_, "il file non è UTF-8: sembra UTF-16, va salvato come UTF-8");
    if (testo.empty() || testo.front() == '#') return;

    const std::size_t primo = separatore(testo);
    const std::size_t secondo = primo == std::string_view::npos ? primo : separatore(testo, primo + 1);
    // A CR inside a refused line is most likely a line end of a file that uses CR alone.
    if ((primo == std::string_view::npos || secondo != std::string_view::npos) &&
        testo.find('\r') != std::string_view::npos)
        throw ErroreRiga(righe_, fineRigaSoloCr);
    if (primo == std::string_view::npos)
        throw ErroreRiga(righe_, "manca il separatore tra data e importo (\";\" o tabulazione)");
    if (secondo != std::string_view::npos && secondo + 1 == testo.size())
        throw ErroreRiga(righe_, "separatore di troppo in fondo alla riga: la riga deve essere data;importo");
    if (secondo != std::string_view::npos)
        throw ErroreRiga(righe_, "più di due campi: la riga deve essere data;importo");
    const std::string_view data = testo.substr(0, primo);
    const std::string_view importo = testo.substr(primo + 1);

    righeFlussi_.annota(flussi_, righe_);
    ++flussi_;
    if (flussi_ == 1) {
        if (!data.empty()) campi_.Edatai = data;
        campi_.Einiziale = importo;
        return;
    }
    campi_.Mdata.emplace_back(data);
    campi_.Mmovimento.emplace_back(importo);
}

}  // namespace morvela

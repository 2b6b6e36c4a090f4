// Line ends are "\n" or "\r\n", as a spreadsheet on any system writes them; a UTF-8 byte order
// mark in front of the first line is dropped. Every other byte, NUL included, is the field's.
#include "comando/lettorefile.h"

#include <cstdint>
#include <utility>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace morvela {

namespace {

constexpr std::string_view bom = "\xEF\xBB\xBF";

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
        if (inSospeso_.empty()) {
            riga(pezzo.substr(0, a_capo));
        } else {
            inSospeso_.append(pezzo.substr(0, a_capo));
            riga(inSospeso_);
            inSospeso_.clear();
        }
    }
    inSospeso_.append(pezzo);
}

Campi LettoreFile::fine()
{
    if (!inSospeso_.empty()) {
        riga(inSospeso_);
        inSospeso_.clear();
    }
    // The last cash flow went into the lists with the movements: it is the final value.
    if (flussi_ > 1) {
        campi_.Edataf = std::move(campi_.Mdata.back());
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
    if (testo.empty() || testo.front() == '#') return;

    const std::size_t primo = separatore(testo);
    if (primo == std::string_view::npos)
        throw ErroreRiga(righe_, "manca il separatore tra data e importo (\";\" o tabulazione)");
    if (separatore(testo, primo + 1) != std::string_view::npos)
        throw ErroreRiga(righe_, "più di due campi: la riga deve essere data;importo");
    const std::string_view data = testo.substr(0, primo);
    const std::string_view importo = testo.substr(primo + 1);
    if (data.empty()) throw ErroreRiga(righe_, "manca la data");
    if (importo.empty()) throw ErroreRiga(righe_, "manca l'importo");

    righeFlussi_.annota(flussi_, righe_);
    ++flussi_;
    if (flussi_ == 1) {
        campi_.Edatai = data;
        campi_.Einiziale = importo;
        return;
    }
    campi_.Mdata.emplace_back(data);
    campi_.Mmovimento.emplace_back(importo);
}

}  // namespace morvela

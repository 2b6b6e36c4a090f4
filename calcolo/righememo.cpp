// A movement list kept as one text and the end of each line.
#include "calcolo/righememo.h"

#include <cstdint>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace morvela {

namespace {

// Asks for 2 MiB pages over the whole 2 MiB pages inside a reserved buffer: filling a million
// movements otherwise takes one page fault per 4 KiB, a fifth of the program's time. Only a hint:
// pages never touched still cost no memory.
void pagineGrandi(const void* inizio, std::size_t byte)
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

RigheMemo::RigheMemo(std::initializer_list<std::string_view> righe)
{
    for (const std::string_view riga : righe) push_back(riga);
}

RigheMemo::RigheMemo(const std::vector<std::string>& righe)
{
    std::size_t byte = 0;
    for (const std::string& riga : righe) byte += riga.size();
    reserve(righe.size(), byte);
    for (const std::string& riga : righe) push_back(riga);
}

void RigheMemo::pop_back()
{
    fini_.pop_back();
    testo_.resize(fini_.empty() ? 0 : fini_.back());
}

void RigheMemo::clear()
{
    testo_.clear();
    fini_.clear();
}

void RigheMemo::reserve(std::size_t righe, std::size_t byte)
{
    fini_.reserve(righe);
    testo_.reserve(byte);
    pagineGrandi(fini_.data(), fini_.capacity() * sizeof(std::size_t));
    pagineGrandi(testo_.data(), testo_.capacity());
}

std::vector<std::string> RigheMemo::stringhe() const
{
    return {begin(), end()};
}

}  // namespace morvela

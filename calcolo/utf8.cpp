// UTF-8 is checked as RFC 3629 has it: no overlong forms, no surrogates, nothing past U+10FFFF.
#include "calcolo/utf8.h"

namespace morvela {

std::size_t carattereUtf8(std::string_view testo)
{
    if (testo.empty()) return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(testo[i]); };
    const unsigned char primo = byte(0);
    if (primo < 0x80) return 1;
    std::size_t lunghezza;
    unsigned char minimo = 0x80, massimo = 0xBF;  // the range of the second byte
    if (primo >= 0xC2 && primo <= 0xDF)
        lunghezza = 2;
    else if (primo >= 0xE0 && primo <= 0xEF) {
        lunghezza = 3;
        if (primo == 0xE0) minimo = 0xA0;   // overlong
        if (primo == 0xED) massimo = 0x9F;  // surrogates
    } else if (primo >= 0xF0 && primo <= 0xF4) {
        lunghezza = 4;
        if (primo == 0xF0) minimo = 0x90;   // overlong
        if (primo == 0xF4) massimo = 0x8F;  // past U+10FFFF
    } else
        return 0;
    if (testo.size() < lunghezza || byte(1) < minimo || byte(1) > massimo) return 0;
    for (std::size_t i = 2; i < lunghezza; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return lunghezza;
}

bool utf8Valido(std::string_view testo)
{
    for (std::size_t n; !testo.empty(); testo.remove_prefix(n))
        if ((n = carattereUtf8(testo)) == 0) return false;
    return true;
}

}  // namespace morvela

// Encoding detection and conversion. The UTF-8 check follows the well-formed byte sequences of
// the Unicode standard (no overlong forms, no surrogates, nothing past U+10FFFF).
#include "documento/importazione/codifica.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace morvela {

namespace {

constexpr std::string_view bom = "\xEF\xBB\xBF";
constexpr std::string_view sostituto = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence at pos, or 0 when there is none.
std::size_t sequenzaUtf8(std::string_view testo, std::size_t pos)
{
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(testo[pos + i]); };
    const std::size_t resto = testo.size() - pos;
    const unsigned char primo = b(0);
    if (primo < 0x80) return 1;
    const auto continua = [&](std::size_t i, unsigned char minimo, unsigned char massimo) {
        return i < resto && b(i) >= minimo && b(i) <= massimo;
    };
    if (primo >= 0xC2 && primo <= 0xDF) return continua(1, 0x80, 0xBF) ? 2 : 0;
    if (primo >= 0xE0 && primo <= 0xEF) {
        const unsigned char minimo = primo == 0xE0 ? 0xA0 : 0x80;
        const unsigned char massimo = primo == 0xED ? 0x9F : 0xBF;
        return continua(1, minimo, massimo) && continua(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (primo >= 0xF0 && primo <= 0xF4) {
        const unsigned char minimo = primo == 0xF0 ? 0x90 : 0x80;
        const unsigned char massimo = primo == 0xF4 ? 0x8F : 0xBF;
        return continua(1, minimo, massimo) && continua(2, 0x80, 0xBF) && continua(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

bool utf8Valido(std::string_view testo)
{
    for (std::size_t pos = 0; pos < testo.size();) {
        const std::size_t lunghezza = sequenzaUtf8(testo, pos);
        if (lunghezza == 0) return false;
        pos += lunghezza;
    }
    return true;
}

// Windows-1252's bytes 0x80 to 0x9F; the five it leaves undefined become U+FFFD. From 0xA0 on it
// agrees with Latin-1, where the byte is the code point.
constexpr std::array<std::uint16_t, 32> da80a9F = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

void aggiungiUtf8(std::string& testo, std::uint16_t codice)
{
    if (codice < 0x80) {
        testo += static_cast<char>(codice);
    } else if (codice < 0x800) {
        testo += static_cast<char>(0xC0 | (codice >> 6));
        testo += static_cast<char>(0x80 | (codice & 0x3F));
    } else {
        testo += static_cast<char>(0xE0 | (codice >> 12));
        testo += static_cast<char>(0x80 | ((codice >> 6) & 0x3F));
        testo += static_cast<char>(0x80 | (codice & 0x3F));
    }
}

}  // namespace

Codifica rilevaCodifica(std::string_view byte)
{
    if (byte.starts_with(bom)) return Codifica::Utf8ConBom;
    return utf8Valido(byte) ? Codifica::Utf8 : Codifica::Windows1252;
}

std::string inUtf8(std::string_view byte, Codifica codifica)
{
    std::string testo;
    testo.reserve(byte.size());
    if (codifica == Codifica::Windows1252) {
        for (const char c : byte) {
            const auto valore = static_cast<unsigned char>(c);
            aggiungiUtf8(testo, valore >= 0x80 && valore < 0xA0 ? da80a9F[valore - 0x80] : valore);
        }
        return testo;
    }
    if (byte.starts_with(bom)) byte.remove_prefix(bom.size());
    for (std::size_t pos = 0; pos < byte.size();) {
        const std::size_t lunghezza = sequenzaUtf8(byte, pos);
        if (lunghezza == 0) {
            testo += sostituto;
            ++pos;
        } else {
            testo += byte.substr(pos, lunghezza);
            pos += lunghezza;
        }
    }
    return testo;
}

std::string nomeCodifica(Codifica codifica)
{
    switch (codifica) {
        case Codifica::Utf8: return "UTF-8";
        case Codifica::Utf8ConBom: return "UTF-8 con BOM";
        case Codifica::Windows1252: break;
    }
    return "Windows-1252";
}

}  // namespace morvela

// Encoding detection and conversion, by the calculation's UTF-8 rule.
#include "documento/importazione/codifica.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "calcolo/utf8.h"

namespace morvela {

namespace {

// Guesses an export's encoding from its bytes, and converts bytes to UTF-8 under whatever encoding
// the caller passes, which need not be the guess. Windows-1252 goes byte by byte through the table
// and the encoder below; UTF-8 is copied character by character.
constexpr std::string_view bom = "\xEF\xBB\xBF";
constexpr std::string_view sostituto = "\xEF\xBF\xBD";

// Windows-1252's bytes 0x80 to 0x9F; the five it leaves undefined become U+FFFD. From 0xA0 on it
// agrees with Latin-1, where the byte is the code point.
constexpr std::array<std::uint16_t, 32> da80a9F = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

// Three bytes are enough for a 16-bit code: 0x20AC becomes E2 82 AC.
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
    // The mark is itself valid UTF-8, so it must be looked for before the general check.
    if (byte.starts_with(bom)) return Codifica::Utf8ConBom;
    return utf8Valido(byte) ? Codifica::Utf8 : Codifica::Windows1252;
}

std::string inUtf8(std::string_view byte, Codifica codifica)
{
    std::string testo;
    testo.reserve(byte.size());
    if (codifica == Codifica::Windows1252) {
        for (const char c : byte) {
            // Plain char may be signed; without the cast, bytes from 0x80 on could be negative and
            // miss the table's range.
            const auto valore = static_cast<unsigned char>(c);
            aggiungiUtf8(testo, valore >= 0x80 && valore < 0xA0 ? da80a9F[valore - 0x80] : valore);
        }
        return testo;
    }
    // Dropped under either UTF-8 choice, not only the one named for the mark.
    if (byte.starts_with(bom)) byte.remove_prefix(bom.size());
    for (std::size_t pos = 0; pos < byte.size();) {
        const std::size_t lunghezza = carattereUtf8(byte.substr(pos));
        // Length 0 means no valid character starts here. Skipping a single byte keeps the loop
        // moving and picks up again at the next good character.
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

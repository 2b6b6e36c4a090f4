/*
 * Escapes text for display and shortens long quotations, walking the input one UTF-8 character at
 * a time. Where carattereUtf8 returns 0, both walks step over a single byte, so they advance on
 * malformed input too. Shortening leaves control characters as they are; only perTerminale escapes
 * them.
 */
#include "comando/testoterminale.h"

#include "calcolo/utf8.h"

namespace morvela::comando {

namespace {

std::size_t unCarattere(std::string_view testo)
{
    const std::size_t lunghezza = carattereUtf8(testo);
    return lunghezza == 0 ? 1 : lunghezza;
}

void esadecimale(std::string& uscita, const char* prefisso, unsigned valore, int cifre)
{
    constexpr char cifreHex[] = "0123456789abcdef";
    uscita += prefisso;
    // Highest digit first, zero-padded: 0x1b with two digits gives '1', then 'b'.
    for (int i = cifre - 1; i >= 0; --i) uscita += cifreHex[(valore >> (4 * i)) & 0xF];
}

}  // namespace

std::string perTerminale(std::string_view testo)
{
    std::string uscita;
    uscita.reserve(testo.size());
    while (!testo.empty()) {
        const std::size_t lunghezza = carattereUtf8(testo);
        // A nonzero length with lead byte 0xC2 means a two-byte character, so testo[1] below
        // exists.
        const auto primo = static_cast<unsigned char>(testo.front());
        if (lunghezza == 0)
            esadecimale(uscita, "\\x", primo, 2);
        else if (primo == '\n')
            uscita += "\\n";
        else if (primo == '\t')
            uscita += "\\t";
        else if (primo == '\r')
            uscita += "\\r";
        else if (primo < 0x20 || primo == 0x7F)
            esadecimale(uscita, "\\x", primo, 2);
        else if (primo == 0xC2 && static_cast<unsigned char>(testo[1]) < 0xA0)  // C1 controls
            esadecimale(uscita, "\\u", static_cast<unsigned char>(testo[1]), 4);
        else
            uscita.append(testo.substr(0, lunghezza));
        testo.remove_prefix(lunghezza == 0 ? 1 : lunghezza);
    }
    return uscita;
}

std::string accorcia(std::string_view testo, std::size_t massimo)
{
    std::size_t byte = 0;
    for (std::size_t caratteri = 0; byte < testo.size(); ++caratteri) {
        // Tested before stepping, so a text of exactly `massimo` characters returns whole; with 2,
        // "abc" becomes "ab…".
        if (caratteri == massimo) return std::string(testo.substr(0, byte)) + "…";
        byte += unCarattere(testo.substr(byte));
    }
    return std::string(testo);
}

std::string citazioneAccorciata(std::string_view messaggio)
{
    // The refused text may hold quotes itself; the message's own words after it hold none.
    const std::size_t chiusura = messaggio.rfind('\'');
    // A closing quote at 0 is the opening one itself, so nothing is enclosed.
    if (!messaggio.starts_with('\'') || chiusura == 0) return std::string(messaggio);
    return "'" + accorcia(messaggio.substr(1, chiusura - 1)) + std::string(messaggio.substr(chiusura));
}

}  // namespace morvela::comando

/*
 * Tests the initial date's text alone and returns the error rather than throwing it.
 */
#include "documento/primoflusso.h"

#include <algorithm>

namespace morvela {

std::optional<ErroreSorgente> primoFlussoNonLeggibile(const std::string& nome, const Sorgente& sorgente)
{
    // riga(0) below needs a noted flow.
    if (sorgente.righe.flussi() == 0) return std::nullopt;
    const std::string& data = sorgente.campi.Edatai;
    const bool lettere = std::any_of(data.begin(), data.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up belong to non-ASCII UTF-8 characters, so "è" counts too.
        return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte >= 0x80;
    });
    if (!lettere) return std::nullopt;
    return ErroreSorgente(nome, sorgente.righe.riga(0), "la riga non è un versamento nella forma data;importo");
}

}  // namespace morvela

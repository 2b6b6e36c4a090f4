// The fixed forms are those of a locale of their own, year first with "-" and "." for decimals,
// so the calculation's own parse and conversions read and write them.
#include "documento/formacanonica.h"

#include <cmath>
#include <cstdint>

#include "calcolo/datagiorno.h"
#include "calcolo/errore.h"
#include "calcolo/importo.h"

namespace morvela {

namespace {

// Converts dates and amounts by parsing with one set of settings and writing with another; the
// settings built here are the fixed side of each conversion. The functions toward the fixed form
// lean on the locale's parse, while those coming from it check the exact shape before parsing. An
// Errore thrown by a parse becomes an empty result.
const Impostazioni& formaFissa()
{
    static const Impostazioni impostazioni{".", "-", "yyyy-MM-dd"};
    return impostazioni;
}

bool cifre(std::string_view testo)
{
    // Empty is no number, so "-.5000" is refused for want of an integer part.
    if (testo.empty()) return false;
    for (const char c : testo)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

std::optional<std::string> dataInFormaFissa(std::string_view testo,
                                            const Impostazioni& impostazioni,
                                            int annoCorrente,
                                            bool esatta)
{
    TDataGiorno data;
    try {
        data = parseData(testo, impostazioni, annoCorrente);
    } catch (const Errore&) {
        return std::nullopt;
    }
    // A time of day is the fraction of `giorni`, so a whole number means a day alone.
    if (std::floor(data.giorni) != data.giorni) return std::nullopt;
    if (esatta && dataATesto(data, impostazioni) != testo) return std::nullopt;
    return dataATesto(data, formaFissa());
}

std::optional<std::string> importoInFormaFissa(std::string_view testo, const Impostazioni& impostazioni)
{
    TImporto importo;
    try {
        importo = parseImporto(testo, impostazioni);
    } catch (const Errore&) {
        return std::nullopt;
    }
    const bool negativo = importo.scalato < 0;
    const auto bits = static_cast<std::uint64_t>(importo.scalato);
    // Negating as unsigned is defined even for the lowest value, whose positive does not fit the
    // signed type.
    const std::uint64_t modulo = negativo ? 0 - bits : bits;
    constexpr auto scala = static_cast<std::uint64_t>(TImporto::scala);
    // Adding the scale puts a 1 in front that keeps the leading zeros: with 10000, a rest of 100
    // gives "10100", and the 1 then becomes the point, ".0100".
    std::string decimali = std::to_string(modulo % scala + scala);
    decimali.front() = '.';
    return (negativo ? "-" : "") + std::to_string(modulo / scala) + decimali;
}

std::optional<std::string> dataDallaFormaFissa(std::string_view fissa, const Impostazioni& impostazioni)
{
    // Years below 100 would read back in the current century.
    if (fissa.size() != 10 || fissa[4] != '-' || fissa[7] != '-' || !cifre(fissa.substr(0, 4)) ||
        !cifre(fissa.substr(5, 2)) || !cifre(fissa.substr(8, 2)) || fissa.substr(0, 2) == "00")
        return std::nullopt;
    try {
        return dataATesto(parseData(fissa, formaFissa(), 2000), impostazioni);
    } catch (const Errore&) {
        return std::nullopt;
    }
}

std::optional<std::string> importoDallaFormaFissa(std::string_view fissa, const Impostazioni& impostazioni)
{
    std::string_view modulo = fissa;
    // The sign is dropped for the shape check only; the parse below gets the whole text.
    if (modulo.starts_with('-')) modulo.remove_prefix(1);
    const std::size_t punto = modulo.find('.');
    if (punto == std::string_view::npos || !cifre(modulo.substr(0, punto)) || modulo.size() - punto != 5 ||
        !cifre(modulo.substr(punto + 1)))
        return std::nullopt;
    try {
        return importoATesto(parseImporto(fissa, formaFissa()), impostazioni);
    } catch (const Errore&) {
        return std::nullopt;
    }
}

}  // namespace morvela

// A text is refused for what would split, end or hide its line on reading (a separator, a line
// break, a NUL, a "#" or a byte order mark in front), for bytes that are not UTF-8, and when its
// line would pass the reader's limit.
#include "documento/scrittorefile.h"

#include <algorithm>
#include <boost/locale/utf.hpp>
#include <optional>
#include <string_view>

#include "documento/lettorefile.h"

namespace morvela {

namespace {

// The names of a line's two fields, and the list line of a movement (from 1).
struct NomiRiga {
    const char* data;
    const char* importo;
    std::optional<std::size_t> riga;
};

bool utf8(std::string_view testo)
{
    using Utf8 = boost::locale::utf::utf_traits<char>;
    for (auto i = testo.begin(); i != testo.end();) {
        const auto punto = Utf8::decode(i, testo.end());
        if (punto == boost::locale::utf::illegal || punto == boost::locale::utf::incomplete) return false;
    }
    return true;
}

// Why the reader would not give `testo` back, standing at the start of a line or after the separator.
std::optional<std::string> motivo(std::string_view testo, bool inizioRiga, bool primaRiga)
{
    const auto conservare = [](const char* che) { return std::string(che) + ", che il file non può conservare"; };
    if (testo.find(';') != std::string_view::npos) return conservare("contiene \";\"");
    if (testo.find('\t') != std::string_view::npos) return conservare("contiene una tabulazione");
    if (testo.find_first_of("\r\n") != std::string_view::npos) return conservare("contiene un a capo");
    if (testo.find('\0') != std::string_view::npos) return conservare("contiene un carattere nullo");
    if (!utf8(testo)) return conservare("contiene byte che non sono testo UTF-8");
    if (inizioRiga && testo.starts_with('#')) return "inizia con \"#\": il file la leggerebbe come un commento";
    if (primaRiga && testo.starts_with("\xEF\xBB\xBF")) return conservare("inizia con il segno di ordine dei byte");
    return std::nullopt;
}

[[noreturn]] void rifiuta(const char* campo, const NomiRiga& nomi, const std::string& perche)
{
    std::string nome = campo;
    if (nomi.riga) nome += ", riga " + std::to_string(*nomi.riga);
    throw ErroreScrittura(nome + ": " + perche);
}

void aggiungiRiga(std::string& documento, std::string_view data, std::string_view importo, const NomiRiga& nomi)
{
    const bool prima = documento.empty();
    if (auto perche = motivo(data, true, prima)) rifiuta(nomi.data, nomi, *perche);
    if (auto perche = motivo(importo, false, prima)) rifiuta(nomi.importo, nomi, *perche);
    if (data.size() + 1 + importo.size() > LettoreFile::massimoByteRiga)
        rifiuta(nomi.importo, nomi, "con la sua data passa 1 MiB, più di quanto una riga del file possa conservare");
    documento.append(data).append(1, ';').append(importo).append(1, '\n');
}

// The empty date field is written empty; an empty text would read back as that field, so it is refused.
std::string_view dataPrincipale(const std::string& data, const std::string& dataVuota, const NomiRiga& nomi)
{
    if (data.empty()) rifiuta(nomi.data, nomi, "è vuota, e il file la rileggerebbe come una data non inserita");
    return data == dataVuota ? std::string_view{} : std::string_view{data};
}

}  // namespace

std::string testoDocumento(const Campi& campi, const std::string& dataVuota)
{
    const NomiRiga iniziale{"Data del versamento iniziale", "Versamento iniziale", std::nullopt};
    const NomiRiga finale{"Data del montante finale", "Montante finale", std::nullopt};
    const std::size_t movimenti = std::max(campi.Mdata.size(), campi.Mmovimento.size());

    std::string documento;
    aggiungiRiga(documento, dataPrincipale(campi.Edatai, dataVuota, iniziale), campi.Einiziale, iniziale);
    for (std::size_t i = 0; i < movimenti; ++i)
        aggiungiRiga(documento,
                     riga(campi.Mdata, i),
                     riga(campi.Mmovimento, i),
                     {"Data del movimento", "Importo del movimento", i + 1});
    aggiungiRiga(documento, dataPrincipale(campi.Edataf, dataVuota, finale), campi.Efinale, finale);
    return documento;
}

}  // namespace morvela

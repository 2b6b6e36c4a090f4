// Column suggestions. Header words are matched as parts of the text ("Importo (EUR)",
// "Accrediti in euro"), in lower case; the content decides only where no header tells.
#include "documento/importazione/colonne.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "documento/importazione/formadata.h"
#include "documento/importazione/formanumero.h"

namespace morvela {

namespace {

// Suggests an export's date, amount and description columns by matching word stems against the
// headers and counting the cells shaped like dates or numbers. The date column has to be settled
// first, since the other two suggestions take its index; the amount columns then go into the
// description's search, so that a column already taken is not offered twice. Columns are indexes
// from 0, and an empty optional means that nothing fitted.
constexpr std::array<std::string_view, 5> paroleEntrate = {"entrat", "accredit", "avere", "credit", "incass"};
constexpr std::array<std::string_view, 5> paroleUscite = {"uscit", "addebit", "dare", "debit", "pagament"};
constexpr std::array<std::string_view, 5> paroleImporto = {
    "importo", "amount", "ammontare", "controvalore", "movimento"};
// These words rule a column out: they are tested against headers that would otherwise be chosen.
constexpr std::array<std::string_view, 3> paroleSaldo = {"saldo", "balance", "totale"};
constexpr std::array<std::string_view, 5> paroleDescrizione = {"descri", "causale", "dettagl", "detail", "memo"};

template <std::size_t N>
bool contiene(const std::string& intestazione, const std::array<std::string_view, N>& parole)
{
    // Only the header is lowered, so the word lists must be written in lower case.
    const std::string testo = minuscolo(intestazione);
    return std::any_of(
        parole.begin(), parole.end(), [&](std::string_view p) { return testo.find(p) != std::string::npos; });
}

// The first header with one of the words, among the columns that hold no dates: "Data
// movimento" or "Data accredito" name a date, not an amount.
template <std::size_t N>
std::optional<std::size_t> primaCon(const std::vector<std::string>& intestazioni,
                                    const std::array<std::string_view, N>& parole,
                                    const std::vector<bool>& conDate)
{
    for (std::size_t i = 0; i < intestazioni.size(); ++i) {
        // The flags may be fewer than the headers; a column past their end counts as free.
        if (i < conDate.size() && conDate[i]) continue;
        // The balance words win over a match: "Saldo movimento" contains "movimento" but is passed
        // over.
        if (contiene(intestazioni[i], parole) && !contiene(intestazioni[i], paroleSaldo)) return i;
    }
    return std::nullopt;
}

// How many rows have a cell in the column for which the test holds.
template <typename Prova>
std::vector<std::size_t> conteggiPerColonna(std::span<const RigaTabella> righe, Prova prova)
{
    std::vector<std::size_t> conteggi;
    for (const RigaTabella& riga : righe) {
        // Rows may differ in length: the counts grow to the longest row met, new ones starting
        // from zero.
        if (conteggi.size() < riga.celle.size()) conteggi.resize(riga.celle.size());
        for (std::size_t i = 0; i < riga.celle.size(); ++i) {
            if (prova(riga.celle[i])) ++conteggi[i];
        }
    }
    return conteggi;
}

}  // namespace

std::optional<std::size_t> colonnaDescrizioneSuggerita(const std::vector<std::string>& intestazioni,
                                                       std::size_t colonnaData,
                                                       const ColonneImporto& importi)
{
    // Here the flags passed to primaCon mark the columns already taken rather than those with
    // dates. Indexes beyond the headers are ignored.
    std::vector<bool> prese(intestazioni.size());
    for (const std::optional<std::size_t> colonna :
         {std::optional<std::size_t>(colonnaData), importi.importo, importi.entrate, importi.uscite})
        if (colonna && *colonna < prese.size()) prese[*colonna] = true;
    return primaCon(intestazioni, paroleDescrizione, prese);
}

std::string minuscolo(std::string testo)
{
    for (char& c : testo) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return testo;
}

std::optional<std::size_t> colonnaDateDalContenuto(std::span<const RigaTabella> righe)
{
    const std::vector<std::size_t> conteggi =
        conteggiPerColonna(righe, [](const std::string& c) { return sembraData(c); });
    // max_element returns the first of equal counts, so 0, 5, 5 gives column 1. It returns the end
    // when there are no cells, which must be tested before reading the count.
    const auto massimo = std::max_element(conteggi.begin(), conteggi.end());
    if (massimo == conteggi.end() || *massimo == 0) return std::nullopt;
    return static_cast<std::size_t>(massimo - conteggi.begin());
}

ColonneImporto colonneImportoSuggerite(const std::vector<std::string>& intestazioni,
                                       std::span<const RigaTabella> righe,
                                       std::size_t colonnaData)
{
    ColonneImporto colonne;
    const std::vector<std::size_t> date = conteggiPerColonna(righe, [](const std::string& c) { return sembraData(c); });
    // Sized to hold the date column even if no row reaches it, and never shorter than the rows'
    // widest, so the loop over `numeri` below can index it directly.
    std::vector<bool> conDate(std::max(date.size(), colonnaData + 1));
    // One cell shaped as a date is enough to exclude a column, and the chosen date column is
    // excluded whatever its cells hold.
    for (std::size_t i = 0; i < conDate.size(); ++i) conDate[i] = i == colonnaData || (i < date.size() && date[i] > 0);
    const auto entrate = primaCon(intestazioni, paroleEntrate, conDate);
    const auto uscite = primaCon(intestazioni, paroleUscite, conDate);
    // A single header such as "Dare/Avere" matches both lists with the same index; that is not a
    // pair, so the search goes on to a single amount column.
    if (entrate && uscite && *entrate != *uscite) {
        colonne.entrate = entrate;
        colonne.uscite = uscite;
        return colonne;
    }
    if (const auto importo = primaCon(intestazioni, paroleImporto, conDate)) {
        colonne.importo = importo;
        return colonne;
    }
    const std::vector<std::size_t> numeri =
        conteggiPerColonna(righe, [](const std::string& c) { return sembraNumero(c); });
    std::size_t migliore = 0;
    for (std::size_t i = 0; i < numeri.size(); ++i) {
        const bool saldo = i < intestazioni.size() && contiene(intestazioni[i], paroleSaldo);
        // Starting from 0, the comparison skips columns without numbers and leaves ties to the
        // leftmost: counts 3, 7, 7 choose column 1.
        if (conDate[i] || saldo || numeri[i] <= migliore) continue;
        colonne.importo = i;
        migliore = numeri[i];
    }
    return colonne;
}

}  // namespace morvela

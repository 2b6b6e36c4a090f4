// Amounts of exports. The text is brought to the plain form the core reads ("-1234.56") and
// handed to parseImporto, so the value never passes through a binary fraction.
#include "documento/importazione/formanumero.h"

#include <array>
#include <cstddef>
#include <string>

#include "calcolo/errore.h"

namespace morvela {

namespace {

// Currency marks an export puts beside an amount, and the blanks it uses (no-break ones too).
constexpr std::array<std::string_view, 8> valute = {
    "EUR", "USD", "GBP", "CHF", "\xE2\x82\xAC", "$", "\xC2\xA3", "\xC2\xA4"};
constexpr std::array<std::string_view, 4> blank = {" ", "\t", "\xC2\xA0", "\xE2\x80\xAF"};

bool togliDavanti(std::string_view& testo, std::string_view parte)
{
    if (!testo.starts_with(parte)) return false;
    testo.remove_prefix(parte.size());
    return true;
}

bool togliDietro(std::string_view& testo, std::string_view parte)
{
    if (!testo.ends_with(parte)) return false;
    testo.remove_suffix(parte.size());
    return true;
}

void togliBlank(std::string_view& testo)
{
    for (bool tolto = true; tolto;) {
        tolto = false;
        for (const std::string_view b : blank) tolto = togliDavanti(testo, b) || togliDietro(testo, b) || tolto;
    }
}

// Drops at most one currency mark at either end, with the blanks around it.
void togliValuta(std::string_view& testo)
{
    togliBlank(testo);
    for (const std::string_view v : valute) {
        if (togliDavanti(testo, v) || togliDietro(testo, v)) break;
    }
    togliBlank(testo);
}

// The digits and marks of the amount with its sign apart: "-", "+" before or after, or
// parentheses, each around an optional currency mark.
struct Cifre {
    std::string_view testo;
    bool negativo = false;
};

std::optional<Cifre> separaSegno(std::string_view testo)
{
    Cifre cifre;
    togliValuta(testo);
    int segni = 0;
    if (togliDavanti(testo, "(")) {
        if (!togliDietro(testo, ")")) return std::nullopt;
        cifre.negativo = true;
        ++segni;
        togliValuta(testo);
    }
    for (const char segno : {'-', '+'}) {
        if (togliDavanti(testo, std::string_view(&segno, 1)) || togliDietro(testo, std::string_view(&segno, 1))) {
            cifre.negativo = cifre.negativo || segno == '-';
            ++segni;
            togliValuta(testo);
        }
    }
    if (segni > 1 || testo.empty()) return std::nullopt;
    cifre.testo = testo;
    return cifre;
}

bool cifra(char c)
{
    return c >= '0' && c <= '9';
}

// The integer part with its grouping marks checked (groups of three after the first) and
// dropped; nothing when the grouping is wrong.
std::optional<std::string> parteIntera(std::string_view testo, char gruppo)
{
    std::string cifre;
    std::size_t nelGruppo = 0;
    bool raggruppato = false;
    for (const char c : testo) {
        if (c == gruppo) {
            if (nelGruppo == 0 || (raggruppato && nelGruppo != 3) || (!raggruppato && nelGruppo > 3))
                return std::nullopt;
            raggruppato = true;
            nelGruppo = 0;
        } else if (cifra(c)) {
            cifre += c;
            ++nelGruppo;
        } else {
            return std::nullopt;
        }
    }
    if (raggruppato && nelGruppo != 3) return std::nullopt;
    return cifre;
}

char decimale(FormaNumero forma)
{
    return forma == FormaNumero::VirgolaDecimale ? ',' : '.';
}

}  // namespace

FormaNumero rilevaFormaNumero(const std::vector<std::string_view>& testi, FormaNumero seAmbigua)
{
    for (const std::string_view testo : testi) {
        const std::size_t virgola = testo.rfind(',');
        const std::size_t punto = testo.rfind('.');
        if (virgola != std::string_view::npos && punto != std::string_view::npos) {
            return virgola > punto ? FormaNumero::VirgolaDecimale : FormaNumero::PuntoDecimale;
        }
        const std::size_t segno = virgola != std::string_view::npos ? virgola : punto;
        if (segno == std::string_view::npos) continue;
        const char c = testo[segno];
        const bool ripetuto = testo.find(c) != segno;
        std::size_t dopo = 0;
        while (segno + 1 + dopo < testo.size() && cifra(testo[segno + 1 + dopo])) ++dopo;
        const bool decimali = !ripetuto && dopo != 3;
        if (ripetuto || decimali) {
            const bool virgolaDecimale = (c == ',') == decimali;
            return virgolaDecimale ? FormaNumero::VirgolaDecimale : FormaNumero::PuntoDecimale;
        }
    }
    return seAmbigua;
}

std::optional<TImporto> leggiNumero(std::string_view testo, FormaNumero forma)
{
    const auto cifre = separaSegno(testo);
    if (!cifre) return std::nullopt;
    const char separatore = decimale(forma);
    const char gruppo = forma == FormaNumero::VirgolaDecimale ? '.' : ',';
    const std::size_t posDecimale = cifre->testo.find(separatore);
    const std::string_view intera = cifre->testo.substr(0, posDecimale);
    const std::string_view frazione =
        posDecimale == std::string_view::npos ? std::string_view{} : cifre->testo.substr(posDecimale + 1);
    const auto interi = parteIntera(intera, gruppo);
    if (!interi) return std::nullopt;
    for (const char c : frazione) {
        if (!cifra(c)) return std::nullopt;
    }
    if (interi->empty() && frazione.empty()) return std::nullopt;
    const std::string semplice = (cifre->negativo ? "-" : "") + *interi + "." + std::string(frazione);
    try {
        Impostazioni conPunto;
        conPunto.separatoreDecimale = ".";
        return parseImporto(semplice, conPunto);
    } catch (const Errore&) {
        return std::nullopt;  // beyond the core's range
    }
}

bool sembraNumero(std::string_view testo)
{
    return leggiNumero(testo, FormaNumero::VirgolaDecimale) || leggiNumero(testo, FormaNumero::PuntoDecimale);
}

std::string_view nomeFormaNumero(FormaNumero forma)
{
    return forma == FormaNumero::VirgolaDecimale ? "1.234,56" : "1,234.56";
}

}  // namespace morvela

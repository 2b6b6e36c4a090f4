// The amount parse and the amount-to-text conversion. The parse works on the decimal digits as
// typed, so the value is rounded exactly once to four decimals and never passes through a double.
#include "calcolo/importo.h"

#include <cstddef>
#include <limits>

#include "calcolo/errore.h"

namespace morvela {

namespace {

// Any exponent beyond this already puts the value far out of range (or below half a
// ten-thousandth) for every text that fits in memory, so clamping it changes no result.
constexpr std::int64_t esponenteMassimo = 1'000'000'000'000'000;

// 10^19 is the first power of ten above the largest 64-bit value.
constexpr std::int64_t cifreMassime = 19;

[[noreturn]] void rifiuta(std::string_view testo)
{
    throw Errore("'" + std::string(testo) + "' is not a valid floating point value");
}

bool cifra(char c)
{
    return c >= '0' && c <= '9';
}

// The text split into its parts: every mantissa digit with the separator dropped, how many of
// them came before it, and the clamped exponent.
struct Numero {
    bool negativo = false;
    std::string cifre;
    std::int64_t cifreIntere = 0;
    std::int64_t esponente = 0;
};

class Lettore {
public:
    Lettore(std::string_view testo, std::string_view separatore) : testo_(testo), separatore_(separatore) {}

    Numero leggi()
    {
        Numero numero;
        saltaBlank();
        if (prendi('-')) {
            numero.negativo = true;
        } else {
            prendi('+');
        }
        leggiCifre(numero.cifre);
        numero.cifreIntere = static_cast<std::int64_t>(numero.cifre.size());
        // An empty separator would match everywhere, so it is taken as no separator at all.
        const bool conSeparatore = !separatore_.empty() && testo_.substr(pos_).starts_with(separatore_);
        if (conSeparatore) {
            pos_ += separatore_.size();
            leggiCifre(numero.cifre);
        }
        if (numero.cifre.empty() && !conSeparatore) {
            rifiuta(testo_);
        }
        if (prendi('E') || prendi('e')) {
            numero.esponente = leggiEsponente();
        }
        saltaBlank();
        if (pos_ != testo_.size()) {
            rifiuta(testo_);
        }
        return numero;
    }

private:
    bool prendi(char c)
    {
        if (pos_ < testo_.size() && testo_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    void saltaBlank()
    {
        while (prendi(' ')) {
        }
    }

    void leggiCifre(std::string& cifre)
    {
        while (pos_ < testo_.size() && cifra(testo_[pos_])) {
            cifre.push_back(testo_[pos_++]);
        }
    }

    // The digits may be missing: "5E" and "5E-" read as 5.
    std::int64_t leggiEsponente()
    {
        const bool negativo = prendi('-');
        if (!negativo) {
            prendi('+');
        }
        std::int64_t valore = 0;
        while (pos_ < testo_.size() && cifra(testo_[pos_])) {
            if (valore < esponenteMassimo) {
                valore = valore * 10 + (testo_[pos_] - '0');
            }
            ++pos_;
        }
        if (valore > esponenteMassimo) {
            valore = esponenteMassimo;
        }
        return negativo ? -valore : valore;
    }

    std::string_view testo_;
    std::string_view separatore_;
    std::size_t pos_ = 0;
};

// The magnitude × 10000 rounded to an integer, ties to even; false when it has more than
// nineteen digits.
bool arrotondaScalato(const Numero& numero, std::uint64_t& modulo)
{
    const std::string& cifre = numero.cifre;
    const std::size_t prima = cifre.find_first_not_of('0');
    modulo = 0;
    if (prima == std::string::npos) {
        return true;
    }
    const std::int64_t significative = static_cast<std::int64_t>(cifre.size() - prima);
    // How many of the significant digits stand before the point once scaled by 10^4.
    const std::int64_t intere = numero.cifreIntere - static_cast<std::int64_t>(prima) + 4 + numero.esponente;
    if (intere > cifreMassime) {
        return false;
    }
    if (intere < 0) {
        return true;
    }
    for (std::int64_t i = 0; i < intere; ++i) {
        const char c = i < significative ? cifre[prima + static_cast<std::size_t>(i)] : '0';
        modulo = modulo * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (intere >= significative) {
        return true;
    }
    const std::size_t taglio = prima + static_cast<std::size_t>(intere);
    const char primaScartata = cifre[taglio];
    const bool restoNonNullo = cifre.find_first_not_of('0', taglio + 1) != std::string::npos;
    const bool perEccesso = primaScartata > '5' || (primaScartata == '5' && (restoNonNullo || modulo % 2 == 1));
    if (perEccesso) {
        ++modulo;
    }
    return true;
}

}  // namespace

TImporto parseImporto(std::string_view testo, const Impostazioni& impostazioni)
{
    const Numero numero = Lettore(testo, impostazioni.separatoreDecimale).leggi();
    std::uint64_t modulo = 0;
    if (!arrotondaScalato(numero, modulo)) {
        rifiuta(testo);
    }
    constexpr auto massimo = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (modulo > massimo + (numero.negativo ? 1 : 0)) {
        rifiuta(testo);
    }
    // Unsigned negation then conversion keeps the most negative value free of overflow.
    const std::uint64_t bits = numero.negativo ? 0 - modulo : modulo;
    return TImporto{static_cast<std::int64_t>(bits)};
}

std::string importoATesto(TImporto importo, const Impostazioni& impostazioni)
{
    const bool negativo = importo.scalato < 0;
    const auto bits = static_cast<std::uint64_t>(importo.scalato);
    const std::uint64_t modulo = negativo ? 0 - bits : bits;
    constexpr auto scalaSenzaSegno = static_cast<std::uint64_t>(TImporto::scala);

    std::string testo = negativo ? "-" : "";
    testo += std::to_string(modulo / scalaSenzaSegno);
    std::uint64_t decimali = modulo % scalaSenzaSegno;
    if (decimali != 0) {
        std::string cifre(4, '0');
        for (auto it = cifre.rbegin(); it != cifre.rend(); ++it) {
            *it = static_cast<char>('0' + decimali % 10);
            decimali /= 10;
        }
        cifre.erase(cifre.find_last_not_of('0') + 1);
        testo += impostazioni.separatoreDecimale;
        testo += cifre;
    }
    return testo;
}

}  // namespace morvela

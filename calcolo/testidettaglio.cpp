// The breakdown's texts. The formulas are written as the calculation runs them, with the amounts
// and days it used; their results are the very figures it computed.
#include "calcolo/testidettaglio.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calcolo/anno.h"
#include "calcolo/cifretasso.h"
#include "calcolo/intero64.h"
#include "calcolo/valore.h"

namespace morvela {

namespace {

// Binds the settings once, so that amounts, dates and numbers come out in one form from a short
// call. It keeps a reference, so the settings must outlive it.
class Scrittore {
public:
    explicit Scrittore(const Impostazioni& impostazioni) : imp_(impostazioni) {}

    std::string operator()(TImporto importo) const { return importoATesto(importo, imp_); }
    std::string operator()(TDataGiorno data) const { return dataATesto(data, imp_); }
    std::string numero(double valore) const { return realeATesto(valore, 15, imp_); }
    // The gain may leave TImporto's range (a final value near the top and a negative capital).
    std::string guadagno(long double scalato) const
    {
        // Casting a value outside the 64-bit range would be undefined, hence the test first. Past
        // the range the gain is unscaled and written as a double to 15 digits, so its last digits
        // may be rounded.
        if (entroIntero64(scalato)) return (*this)(TImporto{static_cast<std::int64_t>(scalato)});
        return numero(static_cast<double>(scalato / TImporto::scala));
    }

private:
    const Impostazioni& imp_;
};

// Formulas sign a negative figure with the same "−" as their subtractions, never the hyphen the
// fields are written with, and bracket it where it is an operand: "(110 − (−20))".
std::string segnato(std::string testo)
{
    // Only a leading hyphen is swapped. The other helpers recognise a negative text by that
    // hyphen, so they must see the text before this does.
    if (testo.starts_with('-')) testo.replace(0, 1, "−");
    return testo;
}

std::string operando(const std::string& testo)
{
    return testo.starts_with('-') ? "(" + segnato(testo) + ")" : testo;
}

// " − x" or " + x", a negative x's own sign folded into the operation.
std::string sommato(bool sottratto, const std::string& testo)
{
    const bool negativo = testo.starts_with('-');
    // Two minuses cancel: subtracting "-20" gives " + 20", adding it gives " − 20", and
    // subtracting "20" gives " − 20".
    return (sottratto != negativo ? " − " : " + ") + testo.substr(negativo ? 1 : 0);
}

// The flows discounted to the initial date: deposits subtracted, withdrawals and the final value
// added. A long list of movements is summed in one symbol instead of a line per movement.
std::string formulaTasso(const Dettaglio& d, const Scrittore& s)
{
    constexpr std::size_t movimentiScritti = 4;
    const auto sconto = [&](double giorni) {
        const std::string testo = s.numero(giorni);
        // Discounting negates the days: "73" becomes "−73", while a text that is already negative
        // just loses its hyphen.
        const std::string esponente = testo.starts_with('-') ? testo.substr(1) : "−" + testo;
        return " × (1 + r)^(" + esponente + " ÷ 365)";
    };
    const std::string iniziale = s(d.versamentoiniziale);
    // The initial deposit is money paid in, so its sign is turned. It carries no discount factor
    // because it falls on the initial date itself.
    std::string formula = iniziale.starts_with('-') ? iniziale.substr(1) : "−" + iniziale;
    if (d.movimenti > movimentiScritti) {
        formula += " − Σ movimenti × (1 + r)^(−giorni ÷ 365)";
    } else {
        for (const Tratto& t : d.tratti) {
            // A stretch without a row number is the one opened by the initial deposit, which is
            // already in the formula.
            if (!t.riga) continue;
            formula += sommato(true, s(t.movimento)) + sconto(t.inizio.giorni - d.datainiziale.giorni);
        }
    }
    // A deposit of 1000, a withdrawal of 200 after 73 days and a final value of 900 after 365 read
    // "−1000 + 200 × (1 + r)^(−73 ÷ 365) + 900 × (1 + r)^(−365 ÷ 365) = 0".
    return formula + sommato(false, s(d.montantefinale)) + sconto(d.giorni) + " = 0";
}

std::vector<VoceRisultato> risultati(const Dettaglio& d, const Scrittore& s, const Impostazioni& imp)
{
    // Operands are bracketed when negative; the results after the equals sign take only the long
    // minus, since no operation follows them.
    const std::string finale = operando(s(d.montantefinale));
    const std::string versato = operando(s(d.capitaleversato));
    const std::string medio = operando(s(d.capitalemedio));
    const std::string giorni = operando(s.numero(d.giorni));
    const std::string proiezione =
        piuBreveDiUnAnno(d.giorni) ? "Proiezione su un anno: il periodo è più breve di un anno." : "";

    // The formula ends with the cumulative return and not with the period's own text, so it reads
    // the same whether or not the period figure is shown.
    VoceRisultato periodo{"Periodo",
                          d.periodo,
                          "Il guadagno in percentuale del capitale medio, il capitale pesato per i giorni in cui è "
                          "rimasto investito.",
                          "(" + finale + " − " + versato + ") ÷ " + medio + " × 100 = " + segnato(d.rendimentoCumulato),
                          d.periodoMostrato
                              ? ""
                              : "Mostrato solo per periodi più brevi di " + std::to_string(giorniPeriodoNonMostrato) +
                                    " giorni: vedi il rendimento cumulato."};
    // With movements the factor 36500 is split: 36.5 here, ÷ 1000 in the simple base. Without
    // them the base is the initial deposit, weighed here by the days.
    const std::string trentaseiCinque = "36" + imp.separatoreDecimale + "5";
    const std::string base = operando(s(d.basesemplice));
    // Without movements, 1000 growing to 1100 in 365 days gives (1100 − 1000) × 36500 ÷ (1000 ×
    // 365) = 10.
    VoceRisultato semplice{
        "Semplice",
        d.semplice,
        "Il tasso annuo d'interesse semplice che, applicato a ogni capitale per i suoi giorni, dà il guadagno.",
        d.movimenti > 0
            ? "(" + finale + " − " + versato + ") × " + trentaseiCinque + " ÷ " + base + " = " + segnato(d.semplice)
            : "(" + finale + " − " + operando(s(d.versamentoiniziale)) + ") × 36500 ÷ (" + base + " × " + giorni +
                  ") = " + segnato(d.semplice),
        proiezione};
    // With 1000 paid in, a mean capital of 1000 and a final value of 1210 after 730 days, the
    // ratio is 1.21 and the exponent one half: 1.1 × 100 − 100 = 10.
    VoceRisultato composto{
        "Composto",
        d.composto,
        "Il tasso annuo composto al quale il capitale medio cresce fino al capitale medio più il guadagno.",
        "((" + finale + " − " + versato + " + " + medio + ") ÷ " + medio + ")^(365 ÷ " + giorni +
            ") × 100 − 100 = " + segnato(d.composto),
        proiezione};
    // Copies the period's formula, so it must be built before the return statement moves that
    // entry away.
    VoceRisultato cumulato{"Rendimento cumulato",
                           d.rendimentoCumulato,
                           "Il guadagno in percentuale del capitale medio sull'intero periodo, qualunque sia la sua "
                           "durata.",
                           periodo.formula,
                           ""};
    VoceRisultato tasso{"Tasso di rendimento (TIR)",
                        testoTassoRendimento(d.tassoRendimento, imp),
                        "Il tasso annuo che azzera il valore dei flussi alla data iniziale, con i giorni effettivi "
                        "su 365: il XIRR dei fogli di calcolo, pesato sul denaro e non sul tempo.",
                        formulaTasso(d, s),
                        proiezione};
    return {std::move(periodo), std::move(semplice), std::move(composto), std::move(cumulato), std::move(tasso)};
}

}  // namespace

namespace {

// The cells of a stretch row, the byte counts that measure them and the headings all follow the
// same nine columns in the same order; a column added to one must be added to the others.
constexpr std::size_t colonne = 9;
using ByteRiga = std::array<std::size_t, colonne>;
// Both openings are shared by the code that writes a row and the code that measures it, so the two
// lengths cannot drift apart.
constexpr std::string_view aperturaIniziale = "Versamento iniziale";
constexpr std::string_view aperturaMovimento = "Movimento, riga ";

std::size_t cifre(std::uint64_t n)
{
    // Starts at one because zero takes a digit too.
    std::size_t quante = 1;
    for (; n >= 10; n /= 10) ++quante;
    return quante;
}

// The bytes of importoATesto's text: the sign, the whole part, and the four decimals of the scale
// without their trailing zeros, after the separator.
std::size_t byteImporto(TImporto importo, const Impostazioni& impostazioni)
{
    // Negating in unsigned arithmetic gives the right magnitude even for the lowest 64-bit value,
    // whose signed negation would overflow.
    const auto bits = static_cast<std::uint64_t>(importo.scalato);
    const std::uint64_t modulo = importo.scalato < 0 ? 0 - bits : bits;
    constexpr auto scala = static_cast<std::uint64_t>(TImporto::scala);
    std::size_t byte = (importo.scalato < 0) + cifre(modulo / scala);
    std::uint64_t decimali = modulo % scala;
    // Besides sparing the separator, this return keeps the loop below from running forever, since
    // zero stays divisible by ten.
    if (decimali == 0) return byte;
    // Counting starts from the scale's four decimals, not from the digits of the remainder, so
    // leading zeros are included. For −12500 the sign and whole part take 2 bytes, the remainder
    // 2500 keeps 2 decimals, and with a one-byte separator "-1.25" makes 5.
    std::size_t cifreDecimali = cifre(scala) - 1;
    for (; decimali % 10 == 0; decimali /= 10) --cifreDecimali;
    return byte + impostazioni.separatoreDecimale.size() + cifreDecimali;
}

// The bytes of a number of days: a whole number below 10^15 is written with all its digits.
std::size_t byteNumero(double valore, const Impostazioni& impostazioni)
{
    // The bound also makes the conversion to an integer valid. Fractions, larger values,
    // infinities and NaN fall through to the real formatting, whose text is measured instead.
    if (valore == std::trunc(valore) && std::fabs(valore) < 1e15)
        return (valore < 0) + cifre(static_cast<std::uint64_t>(std::fabs(valore)));
    return realeATesto(valore, 15, impostazioni).size();
}

}  // namespace

// The stretches sit behind a shared pointer to a constant vector, so copies of this object share
// one list. Taking them by value lets a caller move a long list in.
RigheTratti::RigheTratti(std::vector<Tratto> tratti, Impostazioni impostazioni, NumeroRiga numero)
    : tratti_(std::make_shared<const std::vector<Tratto>>(std::move(tratti))),
      impostazioni_(std::move(impostazioni)),
      numero_(std::move(numero))
{
}

// Writes one row on demand, so no table of texts is stored. An index past the end throws, because
// the stretch is fetched with at().
std::vector<std::string> RigheTratti::operator[](std::size_t i) const
{
    const Tratto& t = tratti_->at(i);
    const Scrittore s(impostazioni_);
    return {t.riga ? std::string(aperturaMovimento) + std::to_string(rigaMostrata(numero_, *t.riga))
                   : std::string(aperturaIniziale),
            s(t.movimento),
            s(t.inizio),
            s(t.fine),
            s.numero(t.giorni),
            s(t.capitale),
            s(t.numeri),
            s(t.quota),
            s(t.capitaleMedio)};
}

// Finds, for each column, the index of the row whose text has the most bytes, so that a caller can
// format just those rows. It counts digits instead of building the texts, except for day numbers
// that are not plain whole ones.
std::vector<std::size_t> RigheTratti::righePiuLunghe() const
{
    // The first row seeds the maxima below, so there must be one.
    if (empty()) return {};
    // Every date is written with two digits for the day and the month and four for the year, so
    // the date columns keep their first row.
    const auto byte = [this](const Tratto& t) -> ByteRiga {
        const auto importo = [this](TImporto i) { return byteImporto(i, impostazioni_); };
        return {t.riga ? aperturaMovimento.size() + cifre(rigaMostrata(numero_, *t.riga)) : aperturaIniziale.size(),
                importo(t.movimento),
                0,
                0,
                byteNumero(t.giorni, impostazioni_),
                importo(t.capitale),
                importo(t.numeri),
                importo(t.quota),
                importo(t.capitaleMedio)};
    };
    std::vector<std::size_t> righe(colonne, 0);
    ByteRiga massimi = byte(tratti_->front());
    for (std::size_t r = 1; r < tratti_->size(); ++r) {
        const ByteRiga riga = byte((*tratti_)[r]);
        for (std::size_t c = 0; c < colonne; ++c)
            if (riga[c] > massimi[c]) {
                // The comparison is strict, so among equal lengths the earliest row stays.
                massimi[c] = riga[c];
                righe[c] = r;
            }
    }
    return righe;
}

std::string testoTassoRendimento(const TassoRendimento& tasso, const Impostazioni& impostazioni)
{
    using Esito = TassoRendimento::Esito;
    // A single proven rate is written bare, without the percent sign that the lists below attach
    // to each rate.
    if (tasso.esito == Esito::Definito) return realeATesto(tasso.tassi.front(), cifreTasso, impostazioni);
    if (tasso.esito == Esito::NonDefinito) return std::string("non definito: ") + tasso.motivo;

    // What remains is either several, multiple or out-of-range rates, or an incomplete search.
    // Both describe what was found with the same list of parts.
    std::vector<std::string> parti;
    for (std::size_t i = 0; i < tasso.tassi.size(); ++i) {
        const int m = tasso.molteplicita[i];
        parti.push_back(realeATesto(tasso.tassi[i], cifreTasso, impostazioni) + " %" +
                        (m == 2   ? " (doppio)"
                         : m == 3 ? " (triplo)"
                         : m > 3  ? " (multiplo)"
                                  : ""));
    }
    // One rate gets the whole singular phrase, more get their number in front of the plural one,
    // and zero adds nothing.
    const auto oltre = [&](int quanti, const std::string& uno, const std::string& piu) {
        if (quanti == 1) parti.push_back(uno);
        if (quanti > 1) parti.push_back(std::to_string(quanti) + piu);
    };
    oltre(tasso.oltreMassimo,
          "un tasso troppo grande per essere rappresentato",
          " tassi troppo grandi per essere rappresentati");
    oltre(tasso.oltreMinimo,
          "un tasso troppo vicino a −100 % per essere distinto",
          " tassi troppo vicini a −100 % per essere distinti");
    std::string elenco;
    for (const std::string& p : parti) elenco += (elenco.empty() ? "" : "; ") + p;

    if (tasso.esito == Esito::Incompleto) {
        if (parti.empty()) return "nessun tasso trovato, ma non si può escludere che ne esistano";
        return (parti.size() == 1 ? "trovato: " : "trovati: ") + elenco + "; altri tassi non si possono escludere";
    }
    // These are parts, not rates: two rates that are both too large form one part and reach the
    // last return as "2 tassi troppo grandi…".
    if (parti.size() > 1) return "più soluzioni: " + elenco;
    // A lone simple rate in range would have been Definito, so a single one here has multiplicity
    // two or more, which is why the slope vanishes with the value.
    if (!tasso.tassi.empty())
        return "un solo tasso, " + elenco + ", dove il valore dei flussi si annulla insieme alla sua pendenza";
    return elenco;
}

namespace {

// Every text but the stretch rows, which the callers fill with a copy of the stretches or with them.
TestiDettaglio testiSenzaTratti(const Dettaglio& d, const Impostazioni& impostazioni)
{
    // The rate's formula reads the stretches of d, so they must still be in place when this runs.
    const Scrittore s(impostazioni);
    TestiDettaglio testi;
    testi.ingressi = {{"Versamento iniziale", s(d.versamentoiniziale)},
                      {"Data iniziale", s(d.datainiziale)},
                      {"Montante finale", s(d.montantefinale)},
                      {"Data finale", s(d.datafinale)},
                      {"Giorni", s.numero(d.giorni)},
                      {"Movimenti letti", std::to_string(d.movimenti)}};
    testi.intestazioni = {"Apertura",
                          "Importo",
                          "Dal",
                          "Al",
                          "Giorni",
                          "Capitale versato",
                          "Numeri (capitale × giorni)",
                          "Quota del capitale medio",
                          "Capitale medio progressivo"};
    testi.totali = {
        {"Capitale versato", s(d.capitaleversato)},
        {"Capitale medio", s(d.capitalemedio)},
        {d.movimenti > 0 ? "Base semplice (numeri ÷ 1000)" : "Base semplice (versamento iniziale)", s(d.basesemplice)},
        {"Guadagno (montante − versato)", s.guadagno(d.guadagnoScalato)}};
    testi.risultati = risultati(d, s, impostazioni);
    for (const Avvertenza& a : d.avvertenze) testi.avvertenze.push_back(a.testo);
    return testi;
}

}  // namespace

// Leaves the breakdown intact at the price of copying its stretches.
TestiDettaglio testiDettaglio(const Dettaglio& d, const Impostazioni& impostazioni)
{
    TestiDettaglio testi = testiSenzaTratti(d, impostazioni);
    testi.tratti = RigheTratti(d.tratti, impostazioni, d.numeroRiga);
    return testi;
}

TestiDettaglio testiDettaglio(Dettaglio&& d, const Impostazioni& impostazioni)
{
    // The texts come first because the formula among them lists the movements from d.tratti; after
    // the move below that list would no longer be there to read.
    TestiDettaglio testi = testiSenzaTratti(d, impostazioni);
    testi.tratti = RigheTratti(std::move(d.tratti), impostazioni, d.numeroRiga);
    return testi;
}

// Hands the sheet to the callback row by row, so a long list of stretches need not exist as text
// all at once. Each row is a temporary that ends with the call: a callback that keeps it must copy
// it.
void righeFoglioDettaglio(const TestiDettaglio& testi, const std::function<void(const std::vector<std::string>&)>& riga)
{
    const auto sezione = [&](const char* titolo, const std::vector<Coppia>& coppie) {
        riga({titolo});
        for (const auto& [nome, valore] : coppie) riga({nome, valore});
        // An empty row closes the section and separates it from the next.
        riga({});
    };
    sezione("Dati", testi.ingressi);
    riga({"Tratti"});
    riga(testi.intestazioni);
    for (std::size_t i = 0; i < testi.tratti.size(); ++i) riga(testi.tratti[i]);
    riga({});
    sezione("Totali", testi.totali);
    riga({"Risultati"});
    riga({"Risultato", "Valore (%)", "Che cosa misura", "Formula", "Nota"});
    for (const VoceRisultato& r : testi.risultati) riga({r.nome, r.valore, r.descrizione, r.formula, r.nota});
    // The results end without an empty row, so the warnings bring their own, and a sheet without
    // warnings has no trailing blank.
    if (!testi.avvertenze.empty()) {
        riga({});
        riga({"Avvertenze"});
        for (const std::string& a : testi.avvertenze) riga({a});
    }
}

std::vector<std::vector<std::string>> foglioDettaglio(const TestiDettaglio& testi)
{
    std::vector<std::vector<std::string>> foglio;
    // Room is reserved for the stretch rows alone, the part that can grow long; the few others may
    // make the vector grow again.
    foglio.reserve(testi.tratti.size());
    righeFoglioDettaglio(testi, [&](const std::vector<std::string>& riga) { foglio.push_back(riga); });
    return foglio;
}

}  // namespace morvela

// Columns are aligned by characters, not bytes: the captions hold "×", "÷" and accented letters.
#include "comando/formatotesto.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "calcolo/testidettaglio.h"
#include "comando/testoterminale.h"

namespace morvela::comando {

namespace {

// Gives "perché" a length of 6, though it takes 7 bytes. Malformed text is still counted without
// failing.
std::size_t caratteri(std::string_view testo)
{
    // Every UTF-8 character has exactly one byte that is not a continuation byte (10xxxxxx).
    return static_cast<std::size_t>(std::count_if(
        testo.begin(), testo.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string riempito(const std::string& testo, std::size_t larghezza, bool aDestra)
{
    // The min keeps the unsigned subtraction from wrapping round when the text is wider than the
    // column; such a text gets no padding.
    const std::string spazi(larghezza - std::min(larghezza, caratteri(testo)), ' ');
    return aDestra ? spazi + testo : testo + spazi;
}

using Righe = std::vector<std::vector<std::string>>;

// Widths only grow, so the calls may come in any order. A row longer than those before adds
// columns starting from zero, and a shorter one leaves the rest alone.
void allarga(std::vector<std::size_t>& larghezze, const std::vector<std::string>& riga)
{
    larghezze.resize(std::max(larghezze.size(), riga.size()));
    for (std::size_t i = 0; i < riga.size(); ++i) larghezze[i] = std::max(larghezze[i], caratteri(riga[i]));
}

// One row of a table indented by two blanks: the first column to the left, the others (figures
// and dates) to the right, two blanks between columns.
std::string linea(const std::vector<std::string>& riga, const std::vector<std::size_t>& larghezze)
{
    std::string testo;
    // Each row must have gone through allarga with these same widths, or the index would run past
    // their end.
    for (std::size_t i = 0; i < riga.size(); ++i) testo += "  " + riempito(riga[i], larghezze[i], i > 0);
    // Drops the padding after the last filled cell. In a line of blanks alone the search returns
    // npos, which plus one wraps to 0, so the whole text is erased.
    testo.erase(testo.find_last_not_of(' ') + 1);
    return testo + '\n';
}

Righe righeDi(const std::vector<Coppia>& coppie)
{
    Righe righe;
    for (const auto& [nome, valore] : coppie) righe.push_back({nome, valore});
    return righe;
}

}  // namespace

void FormatoTesto::file(EsitoFile&& esito)
{
    // The blank line goes between blocks, not before the first. The name passes through
    // perTerminale because it comes from outside the program.
    if (piuFile_) scrivi((primo_ ? "File: " : "\nFile: ") + perTerminale(esito.nome) + '\n');
    primo_ = false;
    // The breakdown replaces the three captions rather than following them.
    if (dettaglio_) {
        scriviDettaglio(std::move(esito.dettaglio));
        return;
    }
    const Dettaglio& d = esito.dettaglio;
    scrivi("Periodo: " + d.periodo + "\nSemplice: " + d.semplice + "\nComposto: " + d.composto + '\n');
}

void FormatoTesto::anni(const std::string& nome, const AnnoPerAnno& anni)
{
    if (piuFile_) scrivi((primo_ ? "File: " : "\nFile: ") + perTerminale(nome) + '\n');
    primo_ = false;
    const auto cifra = [this](const Cifra& c) { return testoCifra(c, impostazioni_).value_or("n.d."); };
    Righe righe;
    std::string motivi;
    for (const Intervallo& i : anni.intervalli) {
        righe.push_back(celleIntervallo(i, impostazioni_, "n.d."));
        // The dates are taken from the cells just made, so the note shows them exactly as the
        // table does. The references hold only until the next push_back, which may move the rows.
        const std::string& dal = righe.back()[0];
        const std::string& al = righe.back()[1];
        // Reasons are collected and written after the table, where their length cannot upset its
        // columns.
        if (!i.rendimento.valore) motivi += "  n.d. dal " + dal + " al " + al + ": " + i.rendimento.motivo + '\n';
    }
    scriviTabella(righe, colonneAnni);
    scrivi(motivi);
    // The annual figure may be missing even when the total is there, and then shows as "n.d."
    // without a reason.
    if (anni.ponderatoTempo.valore)
        scrivi("Ponderato per il tempo: " + cifra(anni.ponderatoTempo) + " (annuo: " + cifra(anni.ponderatoTempoAnnuo) +
               ")\n");
    else
        scrivi("Ponderato per il tempo: n.d.: " + anni.ponderatoTempo.motivo + '\n');
}

template <class Tabella>
void FormatoTesto::scriviTabella(const Tabella& righe, const std::vector<std::string>& intestazione)
{
    std::vector<std::size_t> larghezze;
    // The captions count towards the widths, so one longer than its figures still fits. An empty
    // heading adds no width and prints no line.
    allarga(larghezze, intestazione);
    for (std::size_t i = 0; i < righe.size(); ++i) allarga(larghezze, righe[i]);
    if (!intestazione.empty()) scrivi(linea(intestazione, larghezze));
    // Row by row: the stretches of a long file would make one very long text.
    for (std::size_t i = 0; i < righe.size() && !scritturaFallita(); ++i) scrivi(linea(righe[i], larghezze));
}

void FormatoTesto::scriviDettaglio(Dettaglio&& dettaglio)
{
    const TestiDettaglio testi = testiDettaglio(std::move(dettaglio), impostazioni_);
    scrivi("Dati\n");
    scriviTabella(righeDi(testi.ingressi));
    scrivi("\nTratti\n");
    scriviTabella(testi.tratti, testi.intestazioni);
    scrivi("\nTotali\n");
    scriviTabella(righeDi(testi.totali));

    scrivi("\nRisultati\n");
    for (const VoceRisultato& voce : testi.risultati) {
        scrivi("  " + voce.nome + ": " + voce.valore + "\n    " + voce.descrizione + "\n    " + voce.formula + '\n');
        if (!voce.nota.empty()) scrivi("    " + voce.nota + '\n');
    }

    // The heading appears only when there is a warning to list under it.
    if (testi.avvertenze.empty()) return;
    scrivi("\nAvvertenze\n");
    for (const std::string& avvertenza : testi.avvertenze) scrivi("  - " + avvertenza + '\n');
}

}  // namespace morvela::comando

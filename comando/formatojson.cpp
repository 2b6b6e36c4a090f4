// The results' numbers are written in the shortest form that reads back to the same double, so a
// program gets the calculation's figure bit for bit; amounts are written with their four fixed
// decimals, exactly. Every string is valid UTF-8 whatever bytes the file's name or text held.
#include "comando/formatojson.h"

#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "calcolo/cifretasso.h"
#include "calcolo/testidettaglio.h"
#include "calcolo/utf8.h"

namespace morvela::comando {

namespace {

// Indexed by a half byte, 0 to 15, so an index must be masked with 0xF first. stringa's control
// escapes and esadecimale share it, which keeps both in lowercase.
constexpr char esadecimali[] = "0123456789abcdef";

// A JSON string; a byte that starts no well-formed UTF-8 character becomes U+FFFD.
std::string stringa(std::string_view testo)
{
    std::string json = "\"";
    while (!testo.empty()) {
        const std::size_t n = carattereUtf8(testo);
        const char c = testo.front();
        if (n == 0) {
            // These three bytes are U+FFFD in UTF-8. One is written per bad byte, since the loop
            // then advances by a single byte: two stray bytes give two of them.
            json += "\xEF\xBF\xBD";
        } else if (n > 1) {
            // A longer character passes through unescaped, as JSON asks for escapes only on the
            // quote, the backslash and the controls below 0x20.
            json.append(testo.substr(0, n));
        } else if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (c == '\n') {
            json += "\\n";
        } else if (c == '\r') {
            json += "\\r";
        } else if (c == '\t') {
            json += "\\t";
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            json += "\\u00";
            json += esadecimali[(c >> 4) & 0xF];
            json += esadecimali[c & 0xF];
        } else {
            json += c;
        }
        // A malformed byte has length 0 but must still be consumed, or the loop would never end.
        testo.remove_prefix(n ? n : 1);
    }
    return json + '"';
}

// The bytes of a name that is not UTF-8, two hex digits each, for a program to rebuild it.
std::string esadecimale(std::string_view testo)
{
    std::string hex;
    for (const char c : testo) {
        // High half first: the single byte 0xE8, an "è" in Latin-1, becomes "e8". The mask also
        // keeps a char that is negative on this platform within the table.
        hex += esadecimali[(static_cast<unsigned char>(c) >> 4) & 0xF];
        hex += esadecimali[c & 0xF];
    }
    return hex;
}

// In the shortest form, or with at most `significative` digits where the figure means no more.
std::string numero(double valore, int significative = 0)
{
    // JSON has no way to write an infinity or a NaN, so a program reading these figures must
    // accept null in their place.
    if (!std::isfinite(valore)) return "null";
    // The longest shortest form of a double has 24 characters, as in -2.2250738585072014e-308, so
    // it fits. to_chars writes no terminator, hence the end pointer in the return, and ignores the
    // C locale, so the decimal mark stays a point.
    char cifre[32];
    // Zero digits means the shortest form. Otherwise the general format rounds as printf's %g
    // does: with 15 digits 0.1 + 0.2 gives 0.3, where the shortest form gives 0.30000000000000004.
    const auto fine =
        significative ? std::to_chars(cifre, cifre + sizeof cifre, valore, std::chars_format::general, significative)
                      : std::to_chars(cifre, cifre + sizeof cifre, valore);
    return {cifre, fine.ptr};
}

// A missing line is written as null rather than left out, so the "riga" key is there in either
// case.
std::string opzionale(const std::optional<std::size_t>& riga)
{
    return riga ? std::to_string(*riga) : "null";
}

// Amounts with a point and dates as year-month-day: the forms JSON and ISO 8601 read.
const Impostazioni formaJson{.separatoreDecimale = ".", .separatoreData = "-", .formatoDataBreve = "yyyy-mm-dd"};

// The text goes into the document without quotes, so it must read as a JSON number. That is why it
// takes formaJson and not impostazioni_: a decimal comma would break the syntax.
std::string importo(TImporto valore)
{
    return importoATesto(valore, formaJson);
}

// A date has no JSON type and is quoted. Like the amounts it ignores the user's locale, whose form
// appears only in the texts kept beside the figures.
std::string data(TDataGiorno valore)
{
    return stringa(dataATesto(valore, formaJson));
}

// numeroJson is inserted as it stands and must already be a JSON number or null. testo is raw and
// gets its quotes and escapes here, so passing it through stringa beforehand would escape it
// twice.
std::string risultato(const std::string& numeroJson, const std::string& testo)
{
    return "{\"numero\": " + numeroJson + ", \"testo\": " + stringa(testo) + "}";
}

// Members already written as "key": value, as one object on a line or over several.
std::string oggetto(const std::vector<std::string>& membri, const std::string& rientro = "")
{
    std::string json = "{";
    // The comma goes before each member but the first, as JSON allows none after the last. An
    // empty rientro keeps the object on one line; with four blanks the members stand at six and
    // the closing brace at four.
    for (std::size_t i = 0; i < membri.size(); ++i)
        json += (i ? "," : "") + (rientro.empty() ? std::string(i ? " " : "") : "\n" + rientro + "  ") + membri[i];
    return json + (rientro.empty() ? "" : "\n" + rientro) + "}";
}

// The key is not escaped, so it must be a plain identifier from the code. Text from a file belongs
// in valore, after stringa.
std::string membro(const char* chiave, const std::string& valore)
{
    return "\"" + std::string(chiave) + "\": " + valore;
}

// Elements already written, one on a line.
std::string lista(const std::vector<std::string>& elementi, const std::string& rientro)
{
    if (elementi.empty()) return "[]";
    std::string json = "[";
    // Only the start of an element is indented here. One that spans several lines must have been
    // built with a rientro two blanks deeper than the list's, as the explanations are: six for a
    // list at four.
    for (std::size_t i = 0; i < elementi.size(); ++i) json += (i ? ",\n" : "\n") + rientro + "  " + elementi[i];
    return json + "\n" + rientro + "]";
}

// Elements already written, on one line.
std::string inLinea(const std::vector<std::string>& elementi)
{
    std::string json = "[";
    for (std::size_t i = 0; i < elementi.size(); ++i) json += (i ? ", " : "") + elementi[i];
    return json + "]";
}

// Programs match on these strings, so changing one changes the output format. There is no default
// case, which lets a compiler warn when a new Tipo has no name here; the empty string only covers
// a value outside the enumeration.
const char* tipo(Avvertenza::Tipo tipo)
{
    switch (tipo) {
        case Avvertenza::Tipo::RigheNonLette: return "righeNonLette";
        case Avvertenza::Tipo::DateSenzaImporto: return "dateSenzaImporto";
        case Avvertenza::Tipo::MovimentiNonDopoInizio: return "movimentiNonDopoInizio";
        case Avvertenza::Tipo::MovimentiDopoFine: return "movimentiDopoFine";
        case Avvertenza::Tipo::MovimentiFuoriOrdine: return "movimentiFuoriOrdine";
        case Avvertenza::Tipo::CapitaleMedioNonPositivo: return "capitaleMedioNonPositivo";
        case Avvertenza::Tipo::PeriodoNegativo: return "periodoNegativo";
        case Avvertenza::Tipo::PeriodoBreve: return "periodoBreve";
    }
    return "";
}

// The results in the order the breakdown explains them.
constexpr const char* chiaviRisultati[] = {"periodo", "semplice", "composto", "rendimentoCumulato", "tassoRendimento"};

}  // namespace

// Leaves the object open after the file's name. The caller starts each further member with a comma
// and a new line, and must close the brace itself.
void FormatoJson::apriOggetto(const std::string& nome)
{
    scrivi(primo_ ? "[\n  {\n    " : ",\n  {\n    ");
    primo_ = false;
    scrivi(membro("file", stringa(nome)));
    // stringa has replaced the bad bytes, so two different names could look the same in "file".
    // The hex form is added only then, and its presence tells a program that "file" is not the
    // exact name.
    if (!utf8Valido(nome)) scrivi(",\n    " + membro("fileEsadecimale", "\"" + esadecimale(nome) + "\""));
}

void FormatoJson::file(EsitoFile&& esito)
{
    const Dettaglio& d = esito.dettaglio;
    const TassoRendimento& tasso = d.tassoRendimento;
    // The period's label shows "0" for periods of 366 days and more: there is no figure behind it.
    const bool periodoMostrato = d.periodoMostrato;
    // front() needs at least one rate, so it is read only when the outcome is Definito. The
    // "tassi" list below carries whatever rates there are, whatever the outcome.
    const std::string numeroTasso =
        tasso.esito == TassoRendimento::Esito::Definito ? numero(tasso.tassi.front(), cifreTasso) : "null";
    std::vector<std::string> tassi;
    for (const double t : tasso.tassi) tassi.push_back(numero(t, cifreTasso));
    std::vector<std::string> avvertenze;
    for (const Avvertenza& a : d.avvertenze)
        avvertenze.push_back(oggetto({membro("tipo", stringa(tipo(a.tipo))),
                                      membro("riga", opzionale(a.riga)),
                                      membro("testo", stringa(a.testo))}));

    apriOggetto(esito.nome);
    const std::string a = ",\n    ";
    // risultatoperiodo feeds two results. When the period's label does not show it, "periodo" has
    // null for its number while "rendimentoCumulato" still carries the figure.
    scrivi(a + membro("periodo", risultato(periodoMostrato ? numero(d.risultatoperiodo) : "null", d.periodo)) + a +
           membro("semplice", risultato(numero(d.risultatosemplice), d.semplice)) + a +
           membro("composto", risultato(numero(d.risultatocomposto), d.composto)) + a +
           membro("rendimentoCumulato", risultato(numero(d.risultatoperiodo), d.rendimentoCumulato)) + a +
           membro("tassoRendimento",
                  oggetto({membro("numero", numeroTasso),
                           membro("tassi", inLinea(tassi)),
                           membro("testo", stringa(testoTassoRendimento(tasso, impostazioni_)))})) +
           a + membro("avvertenze", lista(avvertenze, "    ")));
    // Must stay the last use of the results: the breakdown is moved on from there, and d and tasso
    // above are references into it.
    if (dettaglio_) scriviDettaglio(std::move(esito));
    scrivi("\n  }");
}

void FormatoJson::scriviDettaglio(EsitoFile&& esito)
{
    const Dettaglio& d = esito.dettaglio;
    const std::string a = ",\n    ";
    // Inputs and totals are written before the breakdown is handed to testiDettaglio by move.
    scrivi(a +
           membro("dati",
                  oggetto({membro("versamentoIniziale", importo(d.versamentoiniziale)),
                           membro("dataIniziale", data(d.datainiziale)),
                           membro("montanteFinale", importo(d.montantefinale)),
                           membro("dataFinale", data(d.datafinale)),
                           membro("giorni", numero(d.giorni)),
                           membro("movimentiLetti", std::to_string(d.movimenti))},
                          "    ")) +
           a +
           membro("totali",
                  oggetto({membro("capitaleVersato", importo(d.capitaleversato)),
                           membro("capitaleMedio", importo(d.capitalemedio)),
                           membro("baseSemplice", importo(d.basesemplice)),
                           membro("guadagno", numero(static_cast<double>(d.guadagnoScalato / TImporto::scala)))},
                          "    ")));

    // The stretches one by one as they are written: a long file has as many as it has movements.
    const TestiDettaglio testi = testiDettaglio(std::move(esito.dettaglio), impostazioni_);
    // The array is written by hand because lista wants all its elements in memory at once.
    scrivi(a + "\"tratti\": [");
    // A failed write ends the loop, so that a long file is not formatted to the end for nothing.
    for (std::size_t i = 0; i < testi.tratti.size() && !scritturaFallita(); ++i) {
        const Tratto& t = testi.tratti.tratto(i);
        // rigaMostrata turns the stretch's row into the line number shown to the user. A stretch
        // that has no row gets null.
        const std::optional<std::size_t> riga =
            t.riga ? std::optional<std::size_t>(rigaMostrata(d.numeroRiga, *t.riga)) : std::nullopt;
        scrivi((i ? ",\n      " : "\n      ") + oggetto({membro("riga", opzionale(riga)),
                                                         membro("importo", importo(t.movimento)),
                                                         membro("dal", data(t.inizio)),
                                                         membro("al", data(t.fine)),
                                                         membro("giorni", numero(t.giorni)),
                                                         membro("capitaleVersato", importo(t.capitale)),
                                                         membro("numeri", importo(t.numeri)),
                                                         membro("quota", importo(t.quota)),
                                                         membro("capitaleMedio", importo(t.capitaleMedio))}));
    }
    // With no stretches the bracket closes at once, giving [] as lista does; otherwise it stands
    // on its own line under the key.
    scrivi(testi.tratti.empty() ? "]" : "\n    ]");

    std::vector<std::string> spiegazioni;
    // Keys and results are paired by position alone: the first result goes under "periodo", the
    // fifth under "tassoRendimento". A change of order in testiDettaglio must be made in
    // chiaviRisultati too, or texts end up under the wrong key. The shorter of the two ends the
    // loop.
    for (std::size_t i = 0; i < testi.risultati.size() && i < std::size(chiaviRisultati); ++i) {
        const VoceRisultato& v = testi.risultati[i];
        spiegazioni.push_back(oggetto({membro("risultato", stringa(chiaviRisultati[i])),
                                       membro("nome", stringa(v.nome)),
                                       membro("testo", stringa(v.valore)),
                                       membro("descrizione", stringa(v.descrizione)),
                                       membro("formula", stringa(v.formula)),
                                       membro("nota", stringa(v.nota))},
                                      "      "));
    }
    scrivi(a + membro("spiegazioni", lista(spiegazioni, "    ")));
}

namespace {

// A figure in percent with the labels' digits, or null.
std::string membroCifra(const char* chiave, const Cifra& cifra)
{
    return membro(chiave, cifra.valore ? numero(*cifra.valore, 15) : "null");
}

}  // namespace

// Builds the intervals and the time-weighted figures as text, then writes the whole object at
// once, closing brace included. Unlike file, it never looks at dettaglio_.
void FormatoJson::anni(const std::string& nome, const AnnoPerAnno& anni)
{
    std::vector<std::string> intervalli;
    for (const Intervallo& i : anni.intervalli) {
        const TassoRendimento& tasso = i.tassoRendimento;
        std::vector<std::string> membri{membro("dal", data(i.dal)),
                                        membro("al", data(i.al)),
                                        membro("valoreIniziale", importo(i.valoreIniziale)),
                                        membro("versamenti", testoSomma(i.versamentiScalati, formaJson)),
                                        membro("prelievi", testoSomma(i.prelieviScalati, formaJson)),
                                        membro("valoreFinale", importo(i.valoreFinale)),
                                        membro("guadagno", testoSomma(i.guadagnoScalato, formaJson)),
                                        membroCifra("rendimento", i.rendimento),
                                        membroCifra("composto", i.composto)};
        // The same rule as in file: a rate only for the outcome Definito, null for any other.
        membri.push_back(membro(
            "tir", tasso.esito == TassoRendimento::Esito::Definito ? numero(tasso.tassi.front(), cifreTasso) : "null"));
        // The reason explains a missing "rendimento" only. A null in "composto" or "tir" alone
        // adds no "motivo".
        if (!i.rendimento.valore) membri.push_back(membro("motivo", stringa(i.rendimento.motivo)));
        intervalli.push_back(oggetto(membri));
    }
    std::vector<std::string> ponderato{membroCifra("rendimento", anni.ponderatoTempo),
                                       membroCifra("annuo", anni.ponderatoTempoAnnuo)};
    // If the whole-period figure is missing, its reason is the one given; the annual figure's own
    // reason is used only when the whole-period one exists.
    if (!anni.ponderatoTempoAnnuo.valore)
        ponderato.push_back(
            membro("motivo",
                   stringa(anni.ponderatoTempo.valore ? anni.ponderatoTempoAnnuo.motivo : anni.ponderatoTempo.motivo)));

    apriOggetto(nome);
    const std::string a = ",\n    ";
    scrivi(a + membro("anni", lista(intervalli, "    ")) + a + membro("ponderatoTempo", oggetto(ponderato)) + "\n  }");
}

// The object has the same "file" key as a calculated one, so a program recognises a failure by the
// "errore" key. Its line is null when the error belongs to no line.
void FormatoJson::errore(const ErroreFile& errore)
{
    apriOggetto(errore.nome);
    scrivi(",\n    " +
           membro("errore",
                  oggetto({membro("riga", opzionale(errore.riga)), membro("messaggio", stringa(errore.messaggio))})) +
           "\n  }");
}

// Must come after the last object. If primo_ is still true nothing has opened the array, so it is
// written whole, and a run without objects still yields valid JSON.
void FormatoJson::fine()
{
    scrivi(primo_ ? "[]\n" : "\n]\n");
}

}  // namespace morvela::comando

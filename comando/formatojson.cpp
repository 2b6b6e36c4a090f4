// The results' numbers are written in the shortest form that reads back to the same double, so a
// program gets the calculation's figure bit for bit; the label texts keep the locale's form.
#include "comando/formatojson.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "calcolo/cifretasso.h"
#include "calcolo/testidettaglio.h"

namespace morvela::comando {

namespace {

std::string stringa(std::string_view testo)
{
    std::string json = "\"";
    for (const char c : testo) {
        switch (c) {
            case '"': json += "\\\""; break;
            case '\\': json += "\\\\"; break;
            case '\n': json += "\\n"; break;
            case '\r': json += "\\r"; break;
            case '\t': json += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    constexpr char esadecimali[] = "0123456789abcdef";
                    json += "\\u00";
                    json += esadecimali[c >> 4];
                    json += esadecimali[c & 0xF];
                } else {
                    json += c;
                }
        }
    }
    return json + '"';
}

// In the shortest form, or with at most `significative` digits where the figure means no more.
std::string numero(double valore, int significative = 0)
{
    if (!std::isfinite(valore)) return "null";
    char cifre[32];
    const auto fine =
        significative ? std::to_chars(cifre, cifre + sizeof cifre, valore, std::chars_format::general, significative)
                      : std::to_chars(cifre, cifre + sizeof cifre, valore);
    return {cifre, fine.ptr};
}

std::string risultato(const std::string& numeroJson, const std::string& testo)
{
    return "{\"numero\": " + numeroJson + ", \"testo\": " + stringa(testo) + "}";
}

// Elementi: anything with size() and [i], the stretch rows included.
template <class Elementi, class Scrittura>
std::string lista(const Elementi& elementi, Scrittura&& scrittura, const std::string& rientro)
{
    if (elementi.empty()) return "[]";
    std::string json = "[";
    for (std::size_t i = 0; i < elementi.size(); ++i)
        json += (i ? ",\n" : "\n") + rientro + "  " + scrittura(elementi[i]);
    return json + "\n" + rientro + "]";
}

std::string oggetto(const std::vector<Coppia>& coppie, const std::string& rientro)
{
    std::string json = "{";
    for (std::size_t i = 0; i < coppie.size(); ++i)
        json += (i ? ",\n" : "\n") + rientro + "  " + stringa(coppie[i].first) + ": " + stringa(coppie[i].second);
    return json + "\n" + rientro + "}";
}

std::string dettaglioJson(const TestiDettaglio& testi)
{
    const std::string rientro = "    ";
    // A stretch on one line: a long file has as many as it has movements.
    const auto riga = [](const std::vector<std::string>& celle) {
        std::string json = "[";
        for (std::size_t i = 0; i < celle.size(); ++i) json += (i ? ", " : "") + stringa(celle[i]);
        return json + "]";
    };
    const auto voce = [&](const VoceRisultato& v) {
        return oggetto({{"nome", v.nome},
                        {"valore", v.valore},
                        {"descrizione", v.descrizione},
                        {"formula", v.formula},
                        {"nota", v.nota}},
                       rientro + "  ");
    };
    return ",\n" + rientro + "\"dati\": " + oggetto(testi.ingressi, rientro) + ",\n" + rientro +
           "\"intestazioni\": " + lista(testi.intestazioni, stringa, rientro) + ",\n" + rientro +
           "\"tratti\": " + lista(testi.tratti, riga, rientro) + ",\n" + rientro +
           "\"totali\": " + oggetto(testi.totali, rientro) + ",\n" + rientro +
           "\"risultati\": " + lista(testi.risultati, voce, rientro);
}

}  // namespace

void FormatoJson::file(const EsitoFile& esito)
{
    const Dettaglio& d = *esito.dettaglio;
    const TassoRendimento& tasso = d.tassoRendimento;
    // The period's label shows "0" for periods of 366 days and more: there is no figure behind it.
    const bool periodoMostrato = d.periodo == d.rendimentoCumulato;
    const std::string numeroTasso =
        tasso.esito == TassoRendimento::Esito::Definito ? numero(tasso.tassi.front(), cifreTasso) : "null";

    std::string json = primo_ ? "[\n" : ",\n";
    primo_ = false;
    json += "  {\n    \"file\": " + stringa(esito.nome) +
            ",\n    \"periodo\": " + risultato(periodoMostrato ? numero(d.risultatoperiodo) : "null", esito.periodo) +
            ",\n    \"semplice\": " + risultato(numero(d.risultatosemplice), esito.semplice) +
            ",\n    \"composto\": " + risultato(numero(d.risultatocomposto), esito.composto) +
            ",\n    \"rendimentoCumulato\": " + risultato(numero(d.risultatoperiodo), d.rendimentoCumulato) +
            ",\n    \"tassoRendimento\": " + risultato(numeroTasso, testoTassoRendimento(tasso, impostazioni_));
    std::vector<std::string> avvertenze;
    for (const Avvertenza& a : d.avvertenze) avvertenze.push_back(a.testo);
    json += ",\n    \"avvertenze\": " + lista(avvertenze, stringa, "    ");
    if (dettaglio_) json += dettaglioJson(testiDettaglio(d, impostazioni_));
    scrivi(json + "\n  }");
}

void FormatoJson::fine()
{
    scrivi(primo_ ? "[]\n" : "\n]\n");
}

}  // namespace morvela::comando

// Inserisci then Calcola on fields and movement lists built from the input: lines 1 to 6 are the
// edit fields, later lines alternate between the amount list and the date list. Every run must
// end in results or in a documented message.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "calcolo/calcolo.h"
#include "fuzz/esito.h"
#include "fuzz/impostazionifuzz.h"

namespace {

std::vector<std::string> righe(std::string_view testo)
{
    std::vector<std::string> risultato;
    std::size_t inizio = 0;
    for (std::size_t fine; (fine = testo.find('\n', inizio)) != std::string_view::npos; inizio = fine + 1)
        risultato.emplace_back(testo.substr(inizio, fine - inizio));
    risultato.emplace_back(testo.substr(inizio));
    return risultato;
}

template <class Comando>
void esegui(Comando comando, const std::vector<std::string>& testiLetti)
{
    try {
        comando();
    } catch (const morvela::Errore& e) {
        morvela::fuzz::richiediMessaggioNoto(e.messaggio(), testiLetti);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    if (dimensione == 0) return 0;
    morvela::Calcolo calcolo{morvela::fuzz::impostazioniDa(dati[0]), [] { return 2026; }};
    const std::vector<std::string> testi = righe({reinterpret_cast<const char*>(dati + 1), dimensione - 1});

    morvela::Campi campi;
    std::string* const campiTesto[] = {
        &campi.Einiziale, &campi.Edatai, &campi.Efinale, &campi.Edataf, &campi.Emovimento, &campi.Emovimentodata};
    for (std::size_t i = 0; i < testi.size(); ++i) {
        if (i < std::size(campiTesto))
            *campiTesto[i] = testi[i];
        else
            (i % 2 == 0 ? campi.Mmovimento : campi.Mdata).push_back(testi[i]);
    }

    std::vector<std::string> testiLetti = testi;
    testiLetti.push_back(morvela::dataVuota);
    testiLetti.emplace_back();  // a date line missing from the list reads empty
    esegui([&] { calcolo.BInserisciClick(campi); }, testiLetti);
    esegui([&] { calcolo.bcalcolaClick(campi); }, testiLetti);
    for (const std::string* etichetta : {&campi.Label5, &campi.Label7, &campi.Label8}) {
        if (etichetta->find_first_of("nN") != std::string::npos)
            morvela::fuzz::guasto("not a number in a label", *etichetta);
    }
    return 0;
}

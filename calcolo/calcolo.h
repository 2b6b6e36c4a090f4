// The calculation of Morvela: a function from the window's fields, as texts, to what Calcola
// shows, and the Calcola and Inserisci commands that run it for the window. Plain C++, no
// windows.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "calcolo/campi.h"
#include "calcolo/datagiorno.h"
#include "calcolo/errore.h"
#include "calcolo/importo.h"
#include "calcolo/impostazioni.h"
#include "calcolo/risultato.h"

namespace morvela {

// An amount or a date as Calcola reads it; a refusal names the field the text came from, when
// given.
TImporto leggiImporto(std::string_view testo,
                      const Impostazioni& impostazioni,
                      std::optional<CampoErrato> campo = std::nullopt);
TDataGiorno leggiData(std::string_view testo,
                      const Impostazioni& impostazioni,
                      int annoCorrente,
                      std::optional<CampoErrato> campo = std::nullopt);

// The four main fields as Calcola reads them, after its first checks on their texts.
struct Principali {
    TImporto versamentoiniziale;
    TDataGiorno datainiziale;
    TImporto montantefinale;
    TDataGiorno datafinale;
};

// Throws what Calcola throws on these fields.
Principali leggiPrincipali(const Campi& campi, const Impostazioni& impostazioni, int annoCorrente);

// The calculation of Calcola: checks the four main fields, reads them and the movement lists and
// returns the results with what they came from. annoCorrente puts two-digit and missing years
// into their century. Throws Errore with the message Calcola shows; it writes nothing.
Risultato calcola(const Campi& campi,
                  const Impostazioni& impostazioni,
                  int annoCorrente,
                  Tratti tratti = Tratti::Ignora);

// A movement read already, for a caller that needs the lists read before it calculates.
struct MovimentoLetto {
    TImporto importo;
    TDataGiorno data;
};

// The same calculation on fields read already: the movements in their order, as from lists
// without an empty amount line. The texts' own checks (an empty or "0" amount) are the reader's.
Risultato calcola(const Principali& principali,
                  std::span<const MovimentoLetto> movimenti,
                  const Impostazioni& impostazioni,
                  Tratti tratti = Tratti::Ignora);

class Calcolo {
public:
    explicit Calcolo(Impostazioni scelte = {}, std::function<int()> anno = annoDellOrologio);

    // "Calcola": runs calcola on the fields, writes the three results into Label5, Label7 and
    // Label8 and returns them with what they came from. On a failure it throws and leaves the
    // labels as they were.
    Risultato bcalcolaClick(Campi& campi, Tratti tratti = Tratti::Ignora);
    // "Inserisci": checks the movement in Emovimento/Emovimentodata and appends it to Mmovimento
    // and Mdata. On a failure it throws and appends nothing.
    void BInserisciClick(Campi& campi);

    Impostazioni impostazioni;
    // Read once per command, not for every date of a long movement list.
    std::function<int()> annoCorrente;
};

}  // namespace morvela

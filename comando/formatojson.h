// --formato json: an array with one object per file, for programs. Keys are fixed identifiers;
// every figure is a JSON number and every date ISO 8601 ("2025-07-02"); each result also keeps
// the label's text. A file that did not calculate is an object with its error. With --dettaglio
// the object also holds the breakdown: inputs, stretches, totals and the results explained.
// The page morvela-calcola(1) describes the whole shape.
#pragma once

#include "comando/formato.h"

namespace morvela::comando {

class FormatoJson : public Formato {
public:
    FormatoJson(std::FILE* uscita, bool dettaglio, const Impostazioni& impostazioni)
        : Formato(uscita), dettaglio_(dettaglio), impostazioni_(impostazioni)
    {
    }

    bool serveTasso() const override { return true; }
    bool serveTratti() const override { return dettaglio_; }
    void file(EsitoFile&& esito) override;
    void anni(const std::string& nome, const AnnoPerAnno& anni) override;
    void errore(const ErroreFile& errore) override;
    void fine() override;

private:
    // Opens the array or separates this object from the one before, then names the file.
    void apriOggetto(const std::string& nome);
    void scriviDettaglio(EsitoFile&& esito);

    bool dettaglio_;
    Impostazioni impostazioni_;
    bool primo_ = true;
};

}  // namespace morvela::comando

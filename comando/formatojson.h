// --formato json: an array with one object per file that calculated. Each result is given as
// the number the calculation computed and as the label's text; the rate of return is a number,
// or null with the reason in its text; the warnings are a list of sentences. With --dettaglio
// the object also holds the breakdown's texts: inputs, stretches, totals, results explained.
#pragma once

#include "comando/formato.h"

namespace morvela::comando {

class FormatoJson : public Formato {
public:
    FormatoJson(std::FILE* uscita, bool dettaglio, const Impostazioni& impostazioni)
        : Formato(uscita), dettaglio_(dettaglio), impostazioni_(impostazioni)
    {
    }

    // The warnings and the rate of return come from the breakdown.
    bool serveDettaglio() const override { return true; }
    void file(const EsitoFile& esito) override;
    void fine() override;

private:
    bool dettaglio_;
    Impostazioni impostazioni_;
    bool primo_ = true;
};

}  // namespace morvela::comando

// The default output: the three results with their captions, or with --dettaglio the whole
// breakdown as aligned text. With several files each block starts with the file's name.
#pragma once

#include <string>
#include <vector>

#include "comando/formato.h"

namespace morvela::comando {

class FormatoTesto : public Formato {
public:
    FormatoTesto(std::FILE* uscita, bool dettaglio, bool piuFile, const Impostazioni& impostazioni)
        : Formato(uscita), dettaglio_(dettaglio), piuFile_(piuFile), impostazioni_(impostazioni)
    {
    }

    bool serveTasso() const override { return dettaglio_; }
    bool serveTratti() const override { return dettaglio_; }
    void file(EsitoFile&& esito) override;
    void anni(const std::string& nome, const AnnoPerAnno& anni) override;

private:
    void scriviDettaglio(Dettaglio&& dettaglio);
    // Rows of texts: a vector of them or the stretch rows, read twice (widths, then lines).
    template <class Righe>
    void scriviTabella(const Righe& righe, const std::vector<std::string>& intestazione = {});

    bool dettaglio_;
    bool piuFile_;
    Impostazioni impostazioni_;
    bool primo_ = true;
};

}  // namespace morvela::comando

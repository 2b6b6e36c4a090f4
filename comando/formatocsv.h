// --formato csv: separated by semicolons, with the locale's decimals, quoted only where a cell
// holds a semicolon, a quote or a line break. One row per file under a header, or with
// --dettaglio each file's breakdown sheet after a row naming the file.
#pragma once

#include "comando/formato.h"

namespace morvela::comando {

class FormatoCsv : public Formato {
public:
    FormatoCsv(std::FILE* uscita, bool dettaglio, const Impostazioni& impostazioni);

    bool serveDettaglio() const override { return dettaglio_; }
    void file(const EsitoFile& esito) override;

private:
    bool dettaglio_;
    Impostazioni impostazioni_;
    bool primo_ = true;
};

}  // namespace morvela::comando

// --formato csv: separated by semicolons, with the locale's decimals, quoted only where a cell
// holds a semicolon, a quote or a line break. One row per file under a header, a file that did not
// calculate with its line and message in the last two columns; or with --dettaglio each file's
// breakdown sheet, or its line and message, after a row naming the file.
#pragma once

#include <string>
#include <vector>

#include "comando/formato.h"

namespace morvela::comando {

class FormatoCsv : public Formato {
public:
    FormatoCsv(std::FILE* uscita, bool dettaglio, bool anni, const Impostazioni& impostazioni);

    bool serveTasso() const override { return dettaglio_; }
    bool serveTratti() const override { return dettaglio_; }
    void file(EsitoFile&& esito) override;
    void anni(const std::string& nome, const AnnoPerAnno& anni) override;
    void errore(const ErroreFile& errore) override;

private:
    void riga(const std::vector<std::string>& celle);
    // Before each file's sheet: a blank row after the one before, then the row naming it.
    void apriFoglio(const std::string& nome);

    bool dettaglio_;
    bool anni_;
    Impostazioni impostazioni_;
    bool primo_ = true;
};

}  // namespace morvela::comando

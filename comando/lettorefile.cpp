// Line ends are "\n" or "\r\n", as a spreadsheet on any system writes them; a UTF-8 byte order
// mark in front of the first line is dropped. Every other byte, NUL included, is the field's.
#include "comando/lettorefile.h"

#include <utility>

namespace morvela {

namespace {

constexpr std::string_view bom = "\xEF\xBB\xBF";
constexpr std::string_view separatori = ";\t";

}  // namespace

void LettoreFile::riserva(std::size_t righe) {
    campi_.Mmovimento.reserve(righe);
    campi_.Mdata.reserve(righe);
}

void LettoreFile::leggi(std::string_view pezzo) {
    for (std::size_t a_capo; (a_capo = pezzo.find('\n')) != std::string_view::npos; pezzo.remove_prefix(a_capo + 1)) {
        if (inSospeso_.empty()) {
            riga(pezzo.substr(0, a_capo));
        } else {
            inSospeso_.append(pezzo.substr(0, a_capo));
            riga(inSospeso_);
            inSospeso_.clear();
        }
    }
    inSospeso_.append(pezzo);
}

Campi LettoreFile::fine() {
    if (!inSospeso_.empty()) {
        riga(inSospeso_);
        inSospeso_.clear();
    }
    if (flussi_ > 1) {
        campi_.Edataf = std::move(ultimaData_);
        campi_.Efinale = std::move(ultimoImporto_);
    }
    return std::move(campi_);
}

void LettoreFile::riga(std::string_view testo) {
    ++righe_;
    if (righe_ == 1 && testo.starts_with(bom)) testo.remove_prefix(bom.size());
    if (testo.ends_with('\r')) testo.remove_suffix(1);
    if (testo.empty() || testo.front() == '#') return;

    const std::size_t separatore = testo.find_first_of(separatori);
    if (separatore == std::string_view::npos)
        throw ErroreRiga(righe_, "manca il separatore tra data e importo (\";\" o tabulazione)");
    const std::string_view data = testo.substr(0, separatore);
    const std::string_view importo = testo.substr(separatore + 1);
    if (importo.find_first_of(separatori) != std::string_view::npos)
        throw ErroreRiga(righe_, "più di due campi: la riga deve essere data;importo");
    if (data.empty()) throw ErroreRiga(righe_, "manca la data");
    if (importo.empty()) throw ErroreRiga(righe_, "manca l'importo");

    ++flussi_;
    if (flussi_ == 1) {
        campi_.Edatai = data;
        campi_.Einiziale = importo;
        return;
    }
    if (flussi_ > 2) {
        campi_.Mdata.push_back(std::move(ultimaData_));
        campi_.Mmovimento.push_back(std::move(ultimoImporto_));
    }
    ultimaData_ = data;
    ultimoImporto_ = importo;
}

}  // namespace morvela

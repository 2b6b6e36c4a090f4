// The output formats of morvela-calcola. Each lays out the texts the calculation gave for one
// file at a time; none computes a figure.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "calcolo/dettaglio.h"
#include "calcolo/impostazioni.h"
#include "comando/opzioni.h"

namespace morvela::comando {

// What one file gave: the texts Calcola wrote into the three labels, and the breakdown when the
// format asks for it.
struct EsitoFile {
    std::string nome;
    std::string periodo;   // Label5
    std::string semplice;  // Label7
    std::string composto;  // Label8
    std::optional<Dettaglio> dettaglio;
};

class Formato {
public:
    explicit Formato(std::FILE* uscita) : uscita_(uscita) {}
    virtual ~Formato() = default;
    Formato(const Formato&) = delete;
    Formato& operator=(const Formato&) = delete;

    // Whether each file needs the breakdown beside the labels.
    virtual bool serveDettaglio() const = 0;
    // Called for every file that calculated, in the order of the command line.
    virtual void file(const EsitoFile& esito) = 0;
    // After the last file, whether or not any calculated.
    virtual void fine() {}

protected:
    void scrivi(std::string_view testo) { std::fwrite(testo.data(), 1, testo.size(), uscita_); }

private:
    std::FILE* uscita_;
};

// The format the options ask for; with several files the plain text names each one.
std::unique_ptr<Formato> creaFormato(const Opzioni& opzioni, const Impostazioni& impostazioni, std::FILE* uscita);

}  // namespace morvela::comando

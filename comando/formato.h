// The output formats of morvela-calcola. Each lays out the texts the calculation gave for one
// file at a time, as they come; none computes a figure.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calcolo/annoperanno.h"
#include "calcolo/dettaglio.h"
#include "calcolo/impostazioni.h"
#include "calcolo/testiannoperanno.h"
#include "comando/opzioni.h"

namespace morvela::comando {

// What one file gave: the breakdown of its calculation, whose labels are the three results and
// which numbers the movements by the file's own lines.
struct EsitoFile {
    std::string nome;
    Dettaglio dettaglio;
};

// A file that did not calculate: the line the fault is on, when it is on one, and the message.
struct ErroreFile {
    std::string nome;
    std::optional<std::size_t> riga;
    std::string messaggio;
};

class Formato {
public:
    explicit Formato(std::FILE* uscita) : uscita_(uscita) {}
    virtual ~Formato() = default;
    Formato(const Formato&) = delete;
    Formato& operator=(const Formato&) = delete;

    // Whether the format shows the money-weighted rate, which a long file takes long to solve for.
    virtual bool serveTasso() const = 0;
    // Whether it shows the stretches, which a long file holds one per movement.
    virtual bool serveTratti() const = 0;
    // Called for every file, in the order of the command line; the breakdown is the format's to
    // take apart, so a long one is never held twice.
    virtual void file(EsitoFile&& esito) = 0;
    // With --anni, in place of file: the statement year by year.
    virtual void anni(const std::string& nome, const AnnoPerAnno& anni) = 0;
    // The message also goes to standard error; a format for programs lists the file with it.
    virtual void errore(const ErroreFile& errore) { (void)errore; }
    // After the last file, whether or not any calculated.
    virtual void fine() {}

    // Once a write has failed nothing more is worth writing.
    bool scritturaFallita() const { return std::ferror(uscita_) != 0; }

protected:
    void scrivi(std::string_view testo) { std::fwrite(testo.data(), 1, testo.size(), uscita_); }

private:
    std::FILE* uscita_;
};

// The format the options ask for; with several files the plain text names each one.
std::unique_ptr<Formato> creaFormato(const Opzioni& opzioni, const Impostazioni& impostazioni, std::FILE* uscita);

}  // namespace morvela::comando

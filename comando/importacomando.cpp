// The export is read whole, since its separator, header and columns are found from all of it;
// the movements go to standard output and the notes and refused rows to the caller to report.
#include "comando/importacomando.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>

#include "calcolo/errore.h"
#include "documento/importazione/testodata.h"
#include "documento/motivolettura.h"
#include "documento/nomefile.h"
#include "documento/sorgente.h"

namespace morvela::comando {

namespace {

struct ChiudiFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string leggiTutto(const std::string& nome)
{
    std::unique_ptr<std::FILE, ChiudiFile> aperto;
    if (nome != "-") {
        errno = 0;
        aperto.reset(apriFile(nome, "rb"));
        if (!aperto) throw ErroreSorgente(nome, std::nullopt, motivoDiLettura(errno));
    }
    std::FILE* file = aperto ? aperto.get() : stdin;
    std::string byte;
    char pezzo[1 << 16];
    for (;;) {
        const std::size_t letti = std::fread(pezzo, 1, sizeof pezzo, file);
        byte.append(pezzo, letti);
        if (byte.size() > byteMassimiImportazione) {
            throw ErroreSorgente(
                nome,
                std::nullopt,
                "file troppo grande da importare (oltre " + std::to_string(byteMassimiImportazione >> 20) + " MiB)");
        }
        if (letti < sizeof pezzo) {
            if (std::ferror(file)) throw ErroreSorgente(nome, std::nullopt, motivoDiLettura(errno));
            return byte;
        }
    }
}

}  // namespace

FileImportato importaFile(const std::string& nome, const OpzioniImportazione& opzioni)
{
    const std::string byte = leggiTutto(nome);
    Importazione importata;
    try {
        importata = importa(byte, opzioni);
    } catch (const Errore& errore) {
        throw ErroreSorgente(nome, std::nullopt, testoErrore(errore.messaggio()));
    }
    FileImportato risultato;
    risultato.movimenti = std::move(importata.movimenti);
    for (const std::string& nota : importata.rilevamento.note) risultato.avvisi.push_back(prefisso(nome) + nota);
    for (const RigaScartata& scartata : importata.scartate) {
        risultato.avvisi.push_back(prefisso(nome, scartata.riga) + "riga scartata: " + scartata.motivo);
    }
    risultato.righeScartate = !importata.scartate.empty();
    return risultato;
}

std::string rigaDocumento(const MovimentoImportato& movimento, const Impostazioni& impostazioni)
{
    return testoData(movimento.data, impostazioni) + ';' + importoATesto(movimento.importo, impostazioni) + '\n';
}

}  // namespace morvela::comando

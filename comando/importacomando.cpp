// The movements go to standard output and the notes and refused rows to the caller to report.
#include "comando/importacomando.h"

#include <utility>

#include "calcolo/errore.h"
#include "documento/esportazione.h"
#include "documento/importazione/testodata.h"
#include "documento/sorgente.h"

namespace morvela::comando {

FileImportato importaFile(const std::string& nome, const OpzioniImportazione& opzioni)
{
    const std::string byte = leggiEsportazione(nome);
    Importazione importata;
    // The read stays outside the try, so only an Errore from importa is rewrapped here, with the
    // file's name and no line number.
    try {
        importata = importa(byte, opzioni);
    } catch (const Errore& errore) {
        throw ErroreSorgente(nome, std::nullopt, testoErrore(errore.messaggio()));
    }
    FileImportato risultato;
    risultato.movimenti = std::move(importata.movimenti);
    // Notes concern the whole file and carry its name alone; refused rows below add their line.
    for (const std::string& nota : importata.rilevamento.note) risultato.avvisi.push_back(prefisso(nome) + nota);
    for (const RigaScartata& scartata : importata.scartate) {
        risultato.avvisi.push_back(prefisso(nome, scartata.riga) + "riga scartata: " + scartata.motivo);
    }
    // Notes alone leave this false: only a refused row sets it.
    risultato.righeScartate = !importata.scartate.empty();
    return risultato;
}

std::string rigaDocumento(const MovimentoImportato& movimento, const Impostazioni& impostazioni)
{
    // The semicolon is fixed, whatever the locale, because it is a separator LettoreFile splits
    // on.
    return testoData(movimento.data, impostazioni) + ';' + importoATesto(movimento.importo, impostazioni) + '\n';
}

}  // namespace morvela::comando

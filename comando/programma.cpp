// Every figure comes from what Calcolo::bcalcolaClick returns for the fields the reader filled, or
// from the breakdown built on it; every refusal is its message, as the window's error box shows it.
#include "comando/programma.h"

#include <cstdio>
#include <utility>

#include "calcolo/calcolo.h"
#include "comando/formato.h"
#include "comando/impostazionicomando.h"
#include "comando/sorgente.h"
#include "comando/testoterminale.h"

namespace morvela::comando {

namespace {

constexpr int tuttoCalcolato = 0;
constexpr int qualcheErrore = 1;
constexpr int erroreUso = 2;

// Written whole and escaped: a calculation's message may quote a text holding a NUL.
void scriviErrore(const std::string& testo)
{
    // What went to standard output so far comes first when both end on one terminal.
    std::fflush(stdout);
    const std::string riga = perTerminale(testo) + '\n';
    std::fwrite(riga.data(), 1, riga.size(), stderr);
}

// A write error on standard output (a full disk, a closed descriptor) is reported and fails the run.
int statoDopoLaScrittura(int stato)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        scriviErrore("morvela-calcola: impossibile scrivere i risultati");
        return qualcheErrore;
    }
    return stato;
}

EsitoFile calcolaFile(const std::string& nome, bool dettaglio, const Impostazioni& impostazioni)
{
    Campi campi = leggiSorgente(nome);
    EsitoFile esito{nome, {}, {}, {}, {}};
    if (dettaglio) {
        esito.dettaglio = calcolaDettaglio(std::move(campi), impostazioni);
        esito.periodo = esito.dettaglio->periodo;
        esito.semplice = esito.dettaglio->semplice;
        esito.composto = esito.dettaglio->composto;
        return esito;
    }
    Risultato risultato = Calcolo(impostazioni).bcalcolaClick(campi);
    esito.periodo = std::move(risultato.periodo);
    esito.semplice = std::move(risultato.semplice);
    esito.composto = std::move(risultato.composto);
    return esito;
}

}  // namespace

int eseguiComando(const std::vector<std::string>& argomenti)
{
    Opzioni opzioni;
    Impostazioni impostazioni;
    try {
        opzioni = leggiOpzioni(argomenti);
        impostazioni = impostazioniComando(opzioni.locale);
    } catch (const ErroreUso& errore) {
        scriviErrore(std::string("morvela-calcola: ") + errore.what());
        scriviErrore("Per l'aiuto: morvela-calcola --help");
        return erroreUso;
    }
    if (opzioni.aiuto || opzioni.versione) {
        std::fputs((opzioni.aiuto ? testoAiuto() : testoVersione()).c_str(), stdout);
        return statoDopoLaScrittura(tuttoCalcolato);
    }

    int stato = tuttoCalcolato;
    const auto formato = creaFormato(opzioni, impostazioni, stdout);
    for (const std::string& nome : opzioni.file) {
        try {
            formato->file(calcolaFile(nome, formato->serveDettaglio(), impostazioni));
        } catch (const ErroreSorgente& errore) {
            scriviErrore(errore.what());
            stato = qualcheErrore;
        } catch (const Errore& errore) {
            // The message as the window's error box shows it.
            scriviErrore(nome + ": " + testoErrore(citazioneAccorciata(errore.messaggio())));
            stato = qualcheErrore;
        }
    }
    formato->fine();
    return statoDopoLaScrittura(stato);
}

}  // namespace morvela::comando

// Every figure comes from what Calcolo::bcalcolaClick returns for the fields the reader filled, or
// from the breakdown built on it; every refusal is its message, as the window's error box shows it.
#include "comando/programma.h"

#include <cstdio>
#include <memory>
#include <utility>
#include <variant>

#include "calcolo/annoperanno.h"
#include "calcolo/calcolo.h"
#include "comando/formato.h"
#include "comando/importacomando.h"
#include "comando/impostazionicomando.h"
#include "comando/testoterminale.h"
#include "documento/lettorefile.h"
#include "documento/sorgente.h"
#include "documento/valutazionilette.h"

namespace morvela::comando {

namespace {

constexpr int tuttoCalcolato = 0;
constexpr int qualcheErrore = 1;
constexpr int erroreUso = 2;

// Written whole and escaped: a calculation's message may quote a text holding a NUL.
void scriviErrore(const std::string& testo)
{
    // What went to standard output so far comes first when both end on one terminal, and this
    // line before what follows it, also where standard error is buffered (a Windows console).
    std::fflush(stdout);
    const std::string riga = perTerminale(testo) + '\n';
    std::fwrite(riga.data(), 1, riga.size(), stderr);
    std::fflush(stderr);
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

// The breakdown of one input, or why it has none. A refused text is placed on the file's line it
// came from; the warnings name the file's lines too.
std::variant<EsitoFile, ErroreFile> calcolaFile(const std::string& nome,
                                                const Impostazioni& impostazioni,
                                                Tasso tasso,
                                                Tratti tratti)
{
    Sorgente sorgente;
    try {
        sorgente = leggiSorgente(nome, impostazioni);
    } catch (const ErroreSorgente& errore) {
        return ErroreFile{nome, errore.riga(), errore.motivo()};
    }
    // What the reading leaves in doubt is said before any result is reckoned from it.
    for (const AvvisoLettura& avviso : sorgente.avvisi)
        scriviErrore(prefisso(nome, avviso.riga) + "avvertenza: " + avviso.testo);
    const auto righe = std::make_shared<const RigheFlussi>(std::move(sorgente.righe));
    const NumeroRiga rigaMovimento = [righe](std::size_t movimento) { return righe->rigaMovimento(movimento); };
    try {
        Dettaglio dettaglio =
            calcolaDettaglio(std::move(sorgente.campi), impostazioni, annoDellOrologio, rigaMovimento, tasso, tratti);
        return EsitoFile{nome, std::move(dettaglio)};
    } catch (const Errore& errore) {
        const auto riga = errore.campo() ? righe->rigaDi(*errore.campo()) : std::nullopt;
        return ErroreFile{nome, riga, testoErrore(citazioneAccorciata(errore.messaggio()))};
    }
}

// The valuations --valutazioni names: a file of data;valore lines, read as a plain file of cash
// flows is, each line a valuation.
std::vector<ValutazioneLetta> valutazioniDaFile(const std::string& nome, const Impostazioni& impostazioni)
{
    const Sorgente sorgente = leggiSorgente(nome, impostazioni);
    const Campi& c = sorgente.campi;
    std::vector<ValutazioneLetta> valutazioni;
    const std::size_t flussi = sorgente.righe.flussi();
    for (std::size_t f = 0; f < flussi; ++f) {
        const std::size_t riga = sorgente.righe.riga(f);
        if (f == 0)
            valutazioni.push_back({c.Edatai, c.Einiziale, riga});
        else if (f + 1 == flussi)
            valutazioni.push_back({c.Edataf, c.Efinale, riga});
        else
            valutazioni.push_back(
                {std::string(morvela::riga(c.Mdata, f - 1)), std::string(morvela::riga(c.Mmovimento, f - 1)), riga});
    }
    return valutazioni;
}

// --anni: one input's statement year by year, or why it has none. A refused valuation or field's
// text is placed on the line it came from, in the valuations' file or the input.
std::variant<AnnoPerAnno, ErroreFile> anniDelFile(const std::string& nome,
                                                  const std::optional<std::string>& fileValutazioni,
                                                  const Impostazioni& impostazioni)
{
    Sorgente sorgente;
    std::vector<ValutazioneLetta> valutazioni;
    std::string origine = nome;
    try {
        sorgente = leggiSorgente(nome, impostazioni);
        origine = fileValutazioni.value_or(nome);
        valutazioni = fileValutazioni ? valutazioniDaFile(*fileValutazioni, impostazioni)
                                      : valutazioniLette(sorgente.documento, sorgente.righeValutazioni, impostazioni);
    } catch (const ErroreSorgente& errore) {
        return ErroreFile{origine, errore.riga(), errore.motivo()};
    }
    for (const AvvisoLettura& avviso : sorgente.avvisi)
        scriviErrore(prefisso(nome, avviso.riga) + "avvertenza: " + avviso.testo);
    try {
        return annoPerAnno(sorgente.campi, valutazioni, impostazioni, annoDellOrologio());
    } catch (const ErroreValutazione& errore) {
        return ErroreFile{origine, errore.riga(), testoErrore("valutazione: " + errore.motivo())};
    } catch (const Errore& errore) {
        const auto riga = errore.campo() ? sorgente.righe.rigaDi(*errore.campo()) : std::nullopt;
        return ErroreFile{nome, riga, testoErrore(citazioneAccorciata(errore.messaggio()))};
    }
}

// --importa: every file's movements on standard output, what was skipped or refused on standard error.
int importaTutti(const Opzioni& opzioni, const Impostazioni& impostazioni)
{
    int stato = tuttoCalcolato;
    for (const std::string& nome : opzioni.file) {
        try {
            const FileImportato importato = importaFile(nome, opzioni.importazione);
            for (const MovimentoImportato& movimento : importato.movimenti) {
                const std::string riga = rigaDocumento(movimento, impostazioni);
                std::fwrite(riga.data(), 1, riga.size(), stdout);
            }
            for (const std::string& avviso : importato.avvisi) scriviErrore(avviso);
            if (importato.righeScartate) stato = qualcheErrore;
        } catch (const ErroreSorgente& errore) {
            scriviErrore(errore.what());
            stato = qualcheErrore;
        }
    }
    return stato;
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
    if (opzioni.importa) return statoDopoLaScrittura(importaTutti(opzioni, impostazioni));

    int stato = tuttoCalcolato;
    const auto formato = creaFormato(opzioni, impostazioni, stdout);
    for (const std::string& nome : opzioni.file) {
        if (opzioni.anni) {
            auto anni = anniDelFile(nome, opzioni.valutazioni, impostazioni);
            if (auto* errore = std::get_if<ErroreFile>(&anni)) {
                formato->errore(*errore);
                scriviErrore(prefisso(errore->nome, errore->riga) + errore->messaggio);
                stato = qualcheErrore;
            } else {
                formato->anni(nome, std::get<AnnoPerAnno>(anni));
            }
            if (formato->scritturaFallita()) break;
            continue;
        }
        auto esito = calcolaFile(nome,
                                 impostazioni,
                                 formato->serveTasso() ? Tasso::Calcola : Tasso::Tralascia,
                                 formato->serveTratti() ? Tratti::Annota : Tratti::Ignora);
        if (auto* errore = std::get_if<ErroreFile>(&esito)) {
            formato->errore(*errore);
            scriviErrore(prefisso(nome, errore->riga) + errore->messaggio);
            stato = qualcheErrore;
        } else {
            // The warnings follow the results they concern; the breakdown goes to the format.
            const std::vector<Avvertenza> avvertenze = std::get<EsitoFile>(esito).dettaglio.avvertenze;
            formato->file(std::get<EsitoFile>(std::move(esito)));
            for (const Avvertenza& avvertenza : avvertenze)
                scriviErrore(prefisso(nome, avvertenza.riga) + "avvertenza: " + avvertenza.testo);
        }
        if (formato->scritturaFallita()) break;
    }
    if (!formato->scritturaFallita()) formato->fine();
    return statoDopoLaScrittura(stato);
}

}  // namespace morvela::comando

// Options are long, as the window's users type few of them and scripts read long ones best; only
// help and version have the short forms every program answers to.
#include "comando/opzioni.h"

#include "comando/testoterminale.h"
#include "versione/versione.h"

namespace morvela::comando {

namespace {

// The match is exact, so "CSV" is refused. The plain text output has no name here: it is what a
// run gets without --formato.
TipoFormato formatoDi(const std::string& nome)
{
    if (nome == "csv") return TipoFormato::Csv;
    if (nome == "json") return TipoFormato::Json;
    throw ErroreUso("formato sconosciuto: '" + accorcia(nome) + "' (csv o json)");
}

// "A,B": the incoming and the outgoing column, each a number or a header.
std::pair<Colonna, Colonna> entrateUscite(const std::string& valore)
{
    const std::size_t virgola = valore.find(',');
    // Refuses a value with no comma, or with nothing on one side of it, such as "3", ",4" or "3,".
    if (virgola == std::string::npos || virgola == 0 || virgola + 1 == valore.size()) {
        throw ErroreUso("--colonne-entrate-uscite vuole due colonne separate da una virgola: '" + accorcia(valore) +
                        "'");
    }
    // Only the first comma divides: "3,4" gives columns 3 and 4, while "Dare,Avere,Note" gives
    // "Dare" and "Avere,Note". A header that itself holds a comma can therefore be given only as
    // the second column.
    return {colonnaDaTesto(valore.substr(0, virgola)), colonnaDaTesto(valore.substr(virgola + 1))};
}

// The option at argomenti[i] into opzioni; returns the index of the last argument it took (the
// next one too, when its value stands there).
std::size_t leggiOpzione(const std::vector<std::string>& argomenti, std::size_t i, Opzioni& opzioni)
{
    const std::string& argomento = argomenti[i];
    const std::size_t uguale = argomento.find('=');
    // Without an equals sign uguale is npos and the name is the whole argument; "--locale=it_IT"
    // gives "--locale".
    const std::string nome = argomento.substr(0, uguale);
    // The value of an option that takes one, after "=" or as the next argument.
    const auto valore = [&]() -> std::string {
        // Only the first equals sign divides, so a value may contain others. With nothing after it
        // the value is an empty string, which is not the same as a missing one.
        if (uguale != std::string::npos) return argomento.substr(uguale + 1);
        if (i + 1 == argomenti.size()) throw ErroreUso("l'opzione " + nome + " richiede un valore");
        // The next argument is taken even if it starts with a dash, so "--valutazioni -" gets "-"
        // as its value. This moves the function's own i, and each call would take one more
        // argument: a branch must call valore once at most.
        return argomenti[++i];
    };
    // Refusing a value keeps "--dettaglio=no" from silently switching the detail on.
    const auto senzaValore = [&](bool& interruttore) {
        if (uguale != std::string::npos) throw ErroreUso("l'opzione " + nome + " non vuole un valore");
        interruttore = true;
    };
    // Names are compared whole: no abbreviations, and no joined short forms, so "-hV" is unknown.
    // Repeating an option that takes a value keeps the last one given.
    if (nome == "--help" || nome == "-h")
        senzaValore(opzioni.aiuto);
    else if (nome == "--version" || nome == "-V")
        senzaValore(opzioni.versione);
    else if (nome == "--dettaglio")
        senzaValore(opzioni.dettaglio);
    else if (nome == "--formato")
        opzioni.formato = formatoDi(valore());
    else if (nome == "--locale")
        opzioni.locale = valore();
    else if (nome == "--importa")
        senzaValore(opzioni.importa);
    else if (nome == "--anni")
        senzaValore(opzioni.anni);
    else if (nome == "--valutazioni")
        opzioni.valutazioni = valore();
    else if (nome == "--colonna-data")
        opzioni.importazione.colonnaData = colonnaDaTesto(valore());
    else if (nome == "--colonna-importo")
        opzioni.importazione.colonnaImporto = colonnaDaTesto(valore());
    else if (nome == "--colonne-entrate-uscite")
        opzioni.importazione.colonneEntrateUscite = entrateUscite(valore());
    else if (nome == "--segno-invertito")
        senzaValore(opzioni.importazione.segnoInvertito);
    else if (nome == "--ordina")
        senzaValore(opzioni.importazione.ordinaPerData);
    else
        throw ErroreUso("opzione sconosciuta: " + accorcia(nome));
    // Equal to the index received, or one more when valore took the following argument.
    return i;
}

// Import choices without --importa would be ignored without a word: refused instead.
void richiediImporta(const Opzioni& opzioni)
{
    // The switches are compared with a default-made object, so this check follows the defaults
    // wherever they are set. The columns are optional and count as chosen as soon as they hold
    // something.
    const OpzioniImportazione nessuna;
    const auto& scelte = opzioni.importazione;
    const bool sceltaImportazione = scelte.colonnaData || scelte.colonnaImporto || scelte.colonneEntrateUscite ||
                                    scelte.segnoInvertito != nessuna.segnoInvertito ||
                                    scelte.ordinaPerData != nessuna.ordinaPerData;
    if (sceltaImportazione && !opzioni.importa)
        throw ErroreUso("le opzioni delle colonne, --segno-invertito e --ordina valgono solo con --importa");
}

}  // namespace

// Reads the arguments left to right, options and files in any order, and then checks the
// combinations. A wrong command line leaves as ErroreUso, with no options returned.
Opzioni leggiOpzioni(const std::vector<std::string>& argomenti)
{
    Opzioni opzioni;
    bool soloFile = false;
    // leggiOpzione sets i to the last argument it used and the loop steps past it. With
    // "--formato", "json", "a.txt" it returns 1, so the next turn reads "a.txt" as a file.
    for (std::size_t i = 0; i < argomenti.size(); ++i) {
        const std::string& argomento = argomenti[i];
        // A lone "-" is a file, standard input, and not an option. After "--" everything is a
        // file, even "--anni" or a second "--". An empty argument has no dash in front and also
        // lands among the files.
        if (soloFile || argomento == "-" || !argomento.starts_with("-"))
            opzioni.file.push_back(argomento);
        else if (argomento == "--")
            soloFile = true;
        else
            i = leggiOpzione(argomenti, i, opzioni);
    }
    // The combinations can be judged only once all arguments are read: "--ordina --importa" is as
    // good as the reverse order.
    richiediImporta(opzioni);
    if (opzioni.valutazioni && !opzioni.anni) throw ErroreUso("--valutazioni vale solo con --anni");
    // Each of the three picks a different kind of output, and --anni has no form that joins it to
    // the other two.
    if (opzioni.anni && (opzioni.importa || opzioni.dettaglio))
        throw ErroreUso("--anni non va insieme a --importa né a --dettaglio");
    // The list returned is never empty, so a caller needs no special case for standard input. This
    // holds with --help and --version too, which therefore have to be looked at before any file is
    // read.
    if (opzioni.file.empty()) opzioni.file.push_back("-");
    return opzioni;
}

// The text is built in three pieces, because the lines on the environment variables in the middle
// differ by platform. The descriptions of the options are aligned by hand at column 21, and the
// inserted lines must keep that indent.
std::string testoAiuto()
{
#ifdef _WIN32
    // Windows users choose their formats in the regional settings, and seldom set these variables.
    const char* senzaVariabili =
        "                     (LC_ALL prima di entrambe, LANG se mancano; se nessuna è\n"
        "                     impostata, le impostazioni internazionali di Windows)\n";
#else
    const char* senzaVariabili = "                     (LC_ALL prima di entrambe, LANG se mancano)\n";
#endif
    // The first piece is made a std::string so that the plus signs join text: two plain literals
    // or pointers cannot be added.
    return std::string(
               "Uso: morvela-calcola [OPZIONI] [FILE...]\n"
               "Calcola il rendimento di un investimento per ogni FILE, come la finestra di Morvela.\n"
               "Senza FILE, o con FILE uguale a -, legge lo standard input.\n"
               "\n"
               "Un documento della finestra inizia con #morvela;documento;2 e ha le righe\n"
               "tipo;data;importo;descrizione (iniziale, movimento, valutazione, finale), date\n"
               "AAAA-MM-GG e importi con il punto e quattro decimali, uguali in ogni locale.\n"
               "Un file semplice ha un flusso per riga, data;importo (o separati da una\n"
               "tabulazione) nel formato del locale: la prima è il versamento iniziale, l'ultima\n"
               "il montante finale e quelle in mezzo i movimenti, positivi i versamenti e negativi\n"
               "i prelievi. Le righe vuote e quelle che iniziano con # sono saltate. Data o importo\n"
               "vuoti valgono come nella finestra: un importo vuoto chiude i movimenti.\n"
               "\n"
               "Opzioni:\n"
               "  --dettaglio        il dettaglio del calcolo: tratti, totali, rendimento cumulato,\n"
               "                     tasso di rendimento e avvertenze\n"
               "  --formato FORMATO  csv (separato da punto e virgola) o json, per i programmi\n"
               "  --locale NOME      numeri e date nel formato del locale NOME (per esempio it_IT);\n"
               "                     senza, i numeri seguono LC_NUMERIC e le date LC_TIME\n") +
           senzaVariabili +
           "  --importa          i FILE sono esportazioni di una banca o di un broker: ne\n"
           "                     stampa i movimenti come righe data;importo nel formato del\n"
           "                     locale, riconoscendo da sé separatore, colonne e formati;\n"
           "                     le righe illeggibili e quelle saltate vanno sullo standard error\n"
           "  --anni             il rendiconto anno per anno: le valutazioni del documento\n"
           "                     dividono il periodo in tratti, ciascuno calcolato dal valore\n"
           "                     all'inizio al valore alla fine, e il rendimento ponderato per\n"
           "                     il tempo li concatena\n"
           "  --valutazioni=FILE con --anni, le valutazioni da FILE, righe data;valore\n"
           "  --colonna-data=N|NOME              con --importa, la colonna delle date\n"
           "  --colonna-importo=N|NOME           con --importa, la colonna degli importi\n"
           "  --colonne-entrate-uscite=E,U       con --importa, importi in due colonne\n"
           "  --segno-invertito  con --importa, inverte il segno degli importi\n"
           "  --ordina           con --importa, ordina i movimenti per data\n"
           "  --                 gli argomenti seguenti sono FILE, anche se iniziano con -\n"
           "  -h, --help         mostra questo aiuto ed esce\n"
           "  -V, --version      mostra la versione ed esce\n"
           "\n"
           "Stato d'uscita: 0 se ogni file è stato calcolato, 1 se qualche file non lo è stato\n"
           "o l'uscita non si è potuta scrivere, 2 se la riga di comando è errata; con --importa,\n"
           "1 anche se qualche riga è stata scartata.\n";
}

std::string testoVersione()
{
    // MORVELA_VERSIONE must be a string literal, as it is joined to its neighbours at compile
    // time; a bare number would not compile.
    return "morvela-calcola (Morvela) " MORVELA_VERSIONE "\n";
}

}  // namespace morvela::comando

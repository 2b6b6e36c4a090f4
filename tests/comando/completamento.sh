#!/bin/bash
# completamento.sh <completion script>: asks the completion of morvela-calcola for each row's
# command line, as bash splits it into words (with "=" breaking words, as by default), and
# compares what it offers and the readline options it sets with the row's.
set -u
source "$1"

# compopt works only under readline's completion: here it records what it was asked.
opzioni=
compopt() { opzioni+="$* "; }

errori=0
# caso <name> <expected replies, "|" between> <expected compopt calls> <words...>: the last word
# is the one being completed.
caso() {
    local nome=$1 attese=$2 attesiOpzioni=$3
    shift 3
    COMP_WORDS=(morvela-calcola "$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    opzioni=
    _morvela_calcola
    local avute
    avute=$(IFS='|'; echo "${COMPREPLY[*]}")
    if [[ $avute != "$attese" || $opzioni != "$attesiOpzioni" ]]; then
        echo "$nome: expected [$attese] [$attesiOpzioni], got [$avute] [$opzioni]"
        errori=1
    fi
}

caso "opzioni" "--dettaglio|--formato=|--locale=|--anni|--valutazioni=|--importa|--colonna-data=|--colonna-importo=|--colonne-entrate-uscite=|--segno-invertito|--ordina|--help|--version|--" "" -
caso "opzioni dell'importazione" "--colonna-data=|--colonna-importo=|--colonne-entrate-uscite=" "" --col
caso "nome di colonna come parola seguente: nessuna proposta" "" "" --colonna-data En
caso "colonne dopo =: nessuna proposta" "" "" --colonne-entrate-uscite = 3
caso "un'opzione con valore, senza spazio dopo" "--formato=" "-o nospace " --fo
caso "formato come parola seguente" "csv" "" --formato c
caso "formato dopo =, nessuna lettera" "csv|json" "" --formato =
caso "formato dopo =, una lettera" "json" "" --formato = j
caso "formato dopo = senza separazione" "--formato=json" "" --formato=j
caso "locale dopo =" "it_IT" "" --locale = it
caso "valutazioni come parola seguente: nomi di file" "" "-o default " --anni --valutazioni va
caso "valutazioni dopo =: nomi di file" "" "-o default " --anni --valutazioni = va
caso "locale come parola seguente" "de_DE" "" --locale d
caso "un file dopo le opzioni" "" "-o default " --dettaglio co
caso "dopo -- solo file, anche se iniziano con -" "" "-o default " -- -s
caso "dopo -- anche il valore di un'opzione è un file" "" "-o default " -- --formato c
exit $errori

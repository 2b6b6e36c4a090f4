# Bash completion of morvela-calcola: its options, the values of --formato and --locale (as the
# next word or after "="), nothing for a column's name or number, and file names for
# --valutazioni, elsewhere and after "--".
_morvela_calcola() {
    local corrente=${COMP_WORDS[COMP_CWORD]} precedente=${COMP_WORDS[COMP_CWORD-1]}
    local opzione= valore=$corrente prefisso= i
    # Past "--" every word is a file, whatever it starts with.
    for ((i = 1; i < COMP_CWORD; i++)); do
        if [[ ${COMP_WORDS[i]} == -- ]]; then
            _morvela_calcola_file
            return
        fi
    done
    # "--formato=cs" is three words when "=" breaks words, as it does by default, and one when not.
    if [[ $corrente == = ]]; then
        opzione=$precedente valore=
    elif [[ $precedente == = ]] && ((COMP_CWORD >= 2)); then
        opzione=${COMP_WORDS[COMP_CWORD-2]}
    elif [[ $corrente == --*=* ]]; then
        opzione=${corrente%%=*} valore=${corrente#*=} prefisso=$opzione=
    elif [[ $precedente == --formato || $precedente == --locale || $precedente == --colonn* ||
        $precedente == --valutazioni ]]; then
        opzione=$precedente
    fi
    case $opzione in
        --formato) _morvela_calcola_valori "$prefisso" "$valore" csv json; return ;;
        --locale) _morvela_calcola_valori "$prefisso" "$valore" it_IT en_US en_GB de_DE fr_FR es_ES C; return ;;
        --colonna-data | --colonna-importo | --colonne-entrate-uscite) COMPREPLY=(); return ;;
        --valutazioni) _morvela_calcola_file; return ;;
    esac
    if [[ $corrente == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W '--dettaglio --formato= --locale= --anni --valutazioni= --importa --colonna-data= --colonna-importo= --colonne-entrate-uscite= --segno-invertito --ordina --help --version --' -- "$corrente")
        # No blank after an option that waits for its value.
        [[ ${#COMPREPLY[@]} == 1 && ${COMPREPLY[0]} == *= ]] && compopt -o nospace
        return
    fi
    _morvela_calcola_file
}

# The values that start with $2, each after the prefix $1.
_morvela_calcola_valori() {
    local prefisso=$1 valore=$2
    shift 2
    mapfile -t COMPREPLY < <(compgen -P "$prefisso" -W "$*" -- "$valore")
}

# Readline's own completion of file names: unlike a list built here, it keeps a name holding a
# newline or a blank whole.
_morvela_calcola_file() {
    COMPREPLY=()
    compopt -o default
}

complete -F _morvela_calcola morvela-calcola

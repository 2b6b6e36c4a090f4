# Bash completion of morvela-calcola: its options, the two formats, and file names elsewhere.
_morvela_calcola() {
    local corrente=${COMP_WORDS[COMP_CWORD]} precedente=${COMP_WORDS[COMP_CWORD-1]}
    case $precedente in
        --formato) mapfile -t COMPREPLY < <(compgen -W 'csv json' -- "$corrente"); return ;;
        --locale) mapfile -t COMPREPLY < <(compgen -W 'it_IT en_US de_DE fr_FR es_ES en_GB' -- "$corrente"); return ;;
    esac
    if [[ $corrente == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W '--dettaglio --formato --locale --help --version' -- "$corrente")
        return
    fi
    mapfile -t COMPREPLY < <(compgen -f -- "$corrente")
    compopt -o filenames
}
complete -F _morvela_calcola morvela-calcola

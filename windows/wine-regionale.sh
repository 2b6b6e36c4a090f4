#!/bin/sh
# wine-regionale.sh LOCALE[+NOME=valore...] PREFIX PROGRAM.exe [ARG...]: runs a program of the
# build through wine.sh as on a Windows whose regional settings are LOCALE's (it_IT, en_US), with
# none of the locale variables the program reads. Wine takes the user's regional settings and
# the ANSI code page from the Unix locale's character type and messages, and reads names and the
# command line in its character set: so those two categories alone are set, to LOCALE.UTF-8, made
# beside the prefix when the host lacks it. en_US is a Western Windows as most are: ANSI code
# page 1252, Unicode file names. The user's own changes to the settings follow the locale, as
# Windows keeps them in the registry (en_US+sDecimal=,+sShortDate=dd.MM.yyyy). A prefix keeps
# one locale and one set of changes, as Wine resets the settings whenever the locale changes.
set -eu

locale=${1%%+*}
modifiche=${1#"$locale"}
prefisso=${2:?Wine prefix}
shift 2
locali=$prefisso.locali
if [ ! -d "$locali/$locale.UTF-8" ]; then
    mkdir -p "$locali"
    flock "$locali.lock" sh -c '[ -d "$1/$2.UTF-8" ] || localedef -i "$2" -f UTF-8 "$1/$2.UTF-8"' sh "$locali" "$locale"
fi

in_wine() {
    env -u LANG -u LC_ALL -u LC_NUMERIC -u LC_TIME LOCPATH="$locali" LC_CTYPE="$locale.UTF-8" \
        LC_MESSAGES="$locale.UTF-8" "$(dirname "$0")/wine.sh" "$prefisso" "$@"
}

modificato=$prefisso.modificato
if [ -n "$modifiche" ] && [ ! -f "$modificato" ]; then
    exec 9>"$modificato.lock"
    flock 9
    if [ ! -f "$modificato" ]; then
        vecchio_ifs=$IFS
        IFS=+
        for modifica in ${modifiche#+}; do
            in_wine reg add 'HKCU\Control Panel\International' /v "${modifica%%=*}" /d "${modifica#*=}" /f >/dev/null
        done
        IFS=$vecchio_ifs
        touch "$modificato"
    fi
    exec 9>&-
fi
in_wine "$@"

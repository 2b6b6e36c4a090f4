#!/bin/sh
# wine.sh PREFIX PROGRAM.exe [ARG...]: runs a Windows program of the build under Wine, in its own
# prefix made on first use, and passes its exit status through. Windows programs write text
# streams with CRLF line ends; the tests compare texts, so both streams reach them with LF.
# A plain POSIX shell, which says nothing of locale variables naming locales the host lacks.
set -u

WINEPREFIX=${1:?Wine prefix}
WINEDEBUG=-all
export WINEPREFIX WINEDEBUG
shift
# Tests run in parallel: one of them makes the prefix, the others wait for it.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    flock "$WINEPREFIX.lock" sh -c '[ -f "$WINEPREFIX/system.reg" ] || { wineboot -i && wineserver -w; }' >/dev/null 2>&1
fi
appunti=$(mktemp -d)
trap 'rm -rf "$appunti"' EXIT
{
    wine "$@" 2>"$appunti/errori"
    echo $? >"$appunti/stato"
} | tr -d '\r'
tr -d '\r' <"$appunti/errori" >&2
exit "$(cat "$appunti/stato")"

#!/bin/sh
# wine.sh PREFIX PROGRAM.exe [ARG...]: runs a Windows program of the build under Wine, in its own
# prefix made on first use, and passes its exit status through. Windows programs write text
# streams with CRLF line ends; the tests compare texts, so both streams reach them with LF: only
# a carriage return before a line end goes, so a stray one still shows. With MORVELA_WINE_DIRETTO
# set, the streams pass unchanged, and a terminal reaches the program as one, a Windows console.
# A plain POSIX shell, which says nothing of locale variables naming locales the host lacks.
set -u

WINEPREFIX=${1:?Wine prefix}
WINEDEBUG=-all
export WINEPREFIX WINEDEBUG
shift
# Tests run in parallel: one of them makes the prefix, the others wait until it is whole. Qt's
# variables do not cross over from Linux, so the prefix's own environment holds them: the
# windows' tests on the offscreen platform, with the host's fonts since Windows' are not there:
# those the Linux tests find (Liberation Sans in the width of the windows' own), and only sans
# serif ones, as the platform takes some family it has for the default "Sans Serif".
pronto=$WINEPREFIX.pronto
if [ ! -f "$pronto" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    flock "$WINEPREFIX.lock" sh -c '[ -f "$1" ] || {
        caratteri=$(dirname "$1")/caratteri &&
        mkdir -p "$caratteri" &&
        ln -sf /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf /usr/share/fonts/truetype/liberation/*.ttf "$caratteri" &&
        wineboot -i &&
        wine reg add "HKCU\\Environment" /v QT_QPA_PLATFORM /d offscreen /f &&
        wine reg add "HKCU\\Environment" /v QT_QPA_FONTDIR /d "Z:$(echo "$caratteri" | tr / \\\\)" /f &&
        wineserver -w && touch "$1"; }' sh "$pronto" >/dev/null 2>&1
fi
# A server that stops when its last program ends can refuse the next one started at that moment:
# it stays a minute past the last, started here by whoever comes first.
wineserver -p60 2>/dev/null || true
# Wine's own processes, which may outlive the program, keep the standard error they started
# with: a pipe there would stay open, so the program's goes through a file unless a terminal.
a_capo='s/\r$//'
if [ -n "${MORVELA_WINE_DIRETTO:-}" ]; then
    if [ -t 1 ] && [ -t 2 ]; then
        exec wine "$@"
    fi
    a_capo=
fi
appunti=$(mktemp -d)
trap 'rm -rf "$appunti"' EXIT
avvia() {
    wine "$@" >"$appunti/uscita" 2>"$appunti/errori"
    echo $? >"$appunti/stato"
}
# Wine that could not start the program (a server starting up can refuse it at that moment) says
# so itself, "wine: ..." or "wine client error: ...", and the program wrote nothing: that start,
# and only that, is tried once more. A program that ran and failed is never run again.
non_avviato() {
    [ "$(cat "$appunti/stato")" -ne 0 ] && [ ! -s "$appunti/uscita" ] &&
        head -n 1 "$appunti/errori" | grep -Eq '^wine( client error[^:]*)?: '
}
avvia "$@"
if non_avviato; then
    avvia "$@"
fi
sed "$a_capo" <"$appunti/uscita"
sed "$a_capo" <"$appunti/errori" >&2
exit "$(cat "$appunti/stato")"

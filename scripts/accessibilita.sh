#!/usr/bin/env bash
# Checks Morvela as a screen reader meets it: the program runs on a virtual X display with
# accessibility always on, inside a D-Bus session with the accessibility bus, and
# scripts/accessibilita.py prints its tree and drives it through AT-SPI, checking what the
# results and the breakdown's figures are read as.
# Usage: scripts/accessibilita.sh            installs what is missing, builds in build/, checks;
#        scripts/accessibilita.sh <program>  checks that program as it is, as CTest does, and
#                                            exits 77 (skipped) where there is no bus to be had.
set -euo pipefail

radice="$(cd "$(dirname "$0")/.." && pwd)"
saltato=77

if [ $# -gt 0 ]; then
    programma="$1"
    mancanti=()
    for comando in xvfb-run xauth dbus-run-session /usr/libexec/at-spi-bus-launcher; do
        command -v "$comando" >/dev/null || mancanti+=("$comando")
    done
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || mancanti+=("python3-pyatspi")
    if [ ${#mancanti[@]} -gt 0 ]; then
        echo "Skipped: no accessibility bus here, missing ${mancanti[*]} (scripts/accessibilita.sh installs them)"
        exit "$saltato"
    fi
    if ! dbus-run-session -- true >/dev/null 2>&1; then
        echo "Skipped: no accessibility bus here, a D-Bus session cannot be started"
        exit "$saltato"
    fi
else
    costruzione="${BUILD:-$radice/build}"
    bash "$radice/scripts/installa-dipendenze.sh" xvfb xauth dbus at-spi2-core python3-pyatspi xdotool
    cmake -S "$radice" -B "$costruzione" >/dev/null
    cmake --build "$costruzione" --target morvela -j "$(nproc)" >/dev/null
    programma="$costruzione/app/morvela"
fi

# The program is ended once the checks are done, whatever they found; what the D-Bus daemons say
# on the way is left out.
sessione='
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null &
    sleep 1
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$1" >/dev/null 2>&1 &
    programma=$!
    esito=0
    /usr/bin/python3 "$2" 2>&1 || esito=$?
    kill "$programma" 2>/dev/null || true
    exit "$esito"
'
# The program's data (the recovery copy of what the checks type, left when it is ended) goes to a
# folder of this run's own, so no run offers the last one's.
dati="$(mktemp -d)"
trap 'rm -rf "$dati"' EXIT
XDG_DATA_HOME="$dati" LANG=it_IT.UTF-8 LC_ALL= xvfb-run -a dbus-run-session -- bash -c "$sessione" _ \
    "$programma" "$radice/scripts/accessibilita.py" 2>/dev/null

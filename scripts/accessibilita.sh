#!/usr/bin/env bash
# Reads Morvela's accessibility tree as a screen reader would: the picture-taking helper (which
# fills in an investment and calculates) runs on a virtual X display with accessibility always
# on, inside a D-Bus session with the accessibility bus; python3-pyatspi prints what it exposes.
set -euo pipefail

radice="$(cd "$(dirname "$0")/.." && pwd)"
costruzione="${BUILD:-$radice/build}"

bash "$radice/scripts/installa-dipendenze.sh" xvfb xauth dbus at-spi2-core python3-pyatspi

cmake -S "$radice" -B "$costruzione" >/dev/null
cmake --build "$costruzione" --target morvela_foto -j "$(nproc)" >/dev/null

cartella="$(mktemp -d)"
trap 'rm -rf "$cartella"' EXIT
sessione='
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    sleep 1
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$1" "$2" >/dev/null &
    sleep 1.2
    /usr/bin/python3 "$3"
'
LANG=it_IT.UTF-8 LC_ALL= xvfb-run -a dbus-run-session -- bash -c "$sessione" _ \
    "$costruzione/foto/morvela_foto" "$cartella" "$radice/scripts/accessibilita.py" 2>/dev/null

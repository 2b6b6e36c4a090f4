#!/usr/bin/env bash
# Starts Morvela on a virtual X display with a window manager, so the windows have their frames,
# and saves three PNG pictures: the main window after a calculation with one movement, the about
# box, and the breakdown of a calculation with two movements; then the same three in a dark
# palette (names ending in "-scuro"), to check that the button pictures read on both.
# Usage: scripts/screenshot.sh [directory] (default: build/screenshots/). Builds in build/ first,
# as make does; installs Xvfb and openbox if missing.
set -euo pipefail

radice="$(cd "$(dirname "$0")/.." && pwd)"
costruzione="${BUILD:-$radice/build}"
cartella="$(realpath -m "${1:-$costruzione/screenshots}")"

bash "$radice/scripts/installa-dipendenze.sh" xvfb xauth openbox

cmake -S "$radice" -B "$costruzione" >/dev/null
cmake --build "$costruzione" --target morvela_foto -j "$(nproc)" >/dev/null

mkdir -p "$cartella"
# Italian settings, as a user of the program would have them.
LANG=it_IT.UTF-8 LC_ALL= QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1024x768x24" bash -c 'openbox >/dev/null 2>&1 & sleep 1; "$0" "$1"; "$0" "$1" scuro' \
    "$costruzione/foto/morvela_foto" "$cartella"

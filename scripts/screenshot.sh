#!/usr/bin/env bash
# Starts Morvela on a virtual X display and saves two PNG pictures: the main window after a
# calculation with one movement, and the about box. Usage: scripts/screenshot.sh [directory]
# (default: build/screenshots/). Builds in build/ first, as make does; installs Xvfb if missing.
set -euo pipefail

radice="$(cd "$(dirname "$0")/.." && pwd)"
costruzione="${BUILD:-$radice/build}"
cartella="$(realpath -m "${1:-$costruzione/screenshots}")"

bash "$radice/scripts/installa-dipendenze.sh" xvfb xauth

cmake -S "$radice" -B "$costruzione" >/dev/null
cmake --build "$costruzione" --target morvela_foto -j "$(nproc)" >/dev/null

mkdir -p "$cartella"
# Italian settings, as a user of the program would have them.
LANG=it_IT.UTF-8 LC_ALL= QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1024x768x24" "$costruzione/foto/morvela_foto" "$cartella"

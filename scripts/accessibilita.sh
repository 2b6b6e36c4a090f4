#!/usr/bin/env bash
# Reads Morvela's accessibility tree as a screen reader would: the picture-taking helper (which
# fills in an investment and calculates) runs on a virtual X display with accessibility always
# on, inside a D-Bus session with the accessibility bus; python3-pyatspi prints what it exposes.
set -euo pipefail

radice="$(cd "$(dirname "$0")/.." && pwd)"
costruzione="${BUILD_GUI:-$radice/build-gui}"

mancanti=()
for p in xvfb xauth dbus at-spi2-core python3-pyatspi; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || mancanti+=("$p")
done
if [ ${#mancanti[@]} -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${mancanti[@]}"
fi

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
    "$costruzione/tests/gui/morvela_foto" "$cartella" "$radice/scripts/accessibilita.py" 2>/dev/null

#!/usr/bin/env bash
# Installs, with apt-get, whatever this machine lacks of the packages named on the command line
# (the other scripts name what they need), or with no names of what the build and the tests need.
# Fonts: Liberation, in the widths the windows were drawn for, and DejaVu, which fontconfig takes
# for the generic sans serif and monospace families the program and the tests ask for (without it
# a machine with Liberation alone falls back to Liberation Mono for both).
# Debian 12; run as root (or with sudo available) on a fresh machine.
set -euo pipefail

pacchetti=("$@")
[ ${#pacchetti[@]} -gt 0 ] || pacchetti=(
    cmake make g++ pkg-config
    libgtest-dev libbenchmark-dev libboost-dev
    qt6-base-dev libgl-dev fonts-liberation fonts-dejavu-core
    desktop-file-utils appstream dpkg-dev lintian poppler-utils
    xvfb xauth dbus at-spi2-core python3-pyatspi xdotool
    clang libclang-rt-14-dev clang-format ccache
    qt6-translations-l10n
)

mancanti=()
for p in "${pacchetti[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || mancanti+=("$p")
done
[ ${#mancanti[@]} -eq 0 ] && exit 0

echo "Installing: ${mancanti[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${mancanti[@]}"

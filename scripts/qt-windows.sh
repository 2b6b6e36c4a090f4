#!/usr/bin/env bash
# Puts a static Qt for Windows (MinGW-w64) in the cache folder named on the command line and
# prints its prefix: unpacked from the archive in ../shared/qt-windows/ when that is beside the
# project, otherwise rebuilt from Debian's own qt6-base source package (about 40 minutes on two
# cores), configured the same way, so that the host tools of qt6-base-dev-tools match it.
set -euo pipefail

progetto=$(cd "$(dirname "$0")/.." && pwd)
cache=$(mkdir -p "${1:?cache folder}" && cd "$1" && pwd)
nome=qt6.4.2-win64-static-mingw
prefisso=$cache/$nome
archivio=$progetto/../shared/qt-windows/$nome.tar.xz

if [ -f "$prefisso/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
    echo "$prefisso"
    exit 0
fi

if [ -f "$archivio" ]; then
    echo "Unpacking $archivio" >&2
    tar -xJf "$archivio" -C "$cache"
    echo "$prefisso"
    exit 0
fi

echo "No $archivio: rebuilding Qt for Windows from Debian's source package" >&2
bash "$progetto/scripts/installa-dipendenze.sh" dpkg-dev qt6-base-dev qt6-base-dev-tools cmake ninja-build \
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix >&2

# apt-get source needs sources entries for the archives the host's Qt tools came from: the
# machine's own entries are copied as such, with their options (a Signed-By given twice
# differently would make apt refuse every list), in whichever form each is written.
elenchi=/etc/apt/sources.list.d
if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list "$elenchi"; then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    righe=$(for f in /etc/apt/sources.list "$elenchi"/*.list; do [ ! -f "$f" ] || sed -n 's/^deb /deb-src /p' "$f"; done)
    [ -z "$righe" ] || echo "$righe" | "${sudo_cmd[@]}" tee "$elenchi/morvela-deb-src.list" >/dev/null
    voci=$(for f in "$elenchi"/*.sources; do [ ! -f "$f" ] || { sed 's/^Types: deb$/Types: deb-src/' "$f"; echo; }; done)
    [ -z "$voci" ] || echo "$voci" | "${sudo_cmd[@]}" tee "$elenchi/morvela-deb-src.sources" >/dev/null
    "${sudo_cmd[@]}" apt-get update -qq
fi

sorgenti=$cache/sorgenti
rm -rf "$sorgenti" "$cache/compilazione-qt"
mkdir -p "$sorgenti" "$cache/compilazione-qt"
(cd "$sorgenti" && apt-get source qt6-base >&2)
sorgente=$(find "$sorgenti" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
[ -n "$sorgente" ] || { echo "apt-get source gave no qt6-base folder" >&2; exit 1; }

# -no-feature-directwrite3: MinGW's headers do not let Qt build the DirectWrite font database
# that the windows platform plugin would otherwise reference, and programs would fail to link.
cd "$cache/compilazione-qt"
"$sorgente/configure" -prefix "$prefisso" \
    -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32- \
    -qt-host-path /usr -static -static-runtime -release \
    -nomake examples -nomake tests -no-pkg-config \
    -no-opengl -no-dbus -no-icu -no-glib -no-libjpeg \
    -qt-zlib -qt-libpng -qt-pcre -qt-freetype -qt-harfbuzz -qt-doubleconversion \
    -no-feature-sql -no-feature-network -no-feature-xml -no-feature-concurrent \
    -no-feature-printsupport -no-feature-androiddeployqt -no-feature-tabletevent \
    -no-feature-direct2d -no-feature-directwrite3 -no-feature-vulkan \
    -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$progetto/windows/mingw-w64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >&2
ninja -j "${JOBS:-2}" >&2
ninja install >&2
rm -rf "$sorgenti" "$cache/compilazione-qt"
echo "$prefisso"

#!/bin/sh
# foto.sh BUILD [FOLDER]: the pictures of scripts/screenshot.sh taken of the Windows build under
# Wine, with the native style on a virtual display, at 100 % and at 150 % scaling: FOLDER/100 and
# FOLDER/150 (default BUILD/screenshots). Wine runs in a prefix of its own, BUILD/wine-foto, as the
# tests' prefix puts every program on the offscreen platform.
set -eu

bash "$(dirname "$0")/../scripts/installa-dipendenze.sh" wine xvfb xauth openbox fonts-urw-base35
build=$(cd "${1:?build folder}" && pwd)
cartella=$(realpath -m "${2:-$build/screenshots}")
WINEPREFIX=$build/wine-foto
WINEDEBUG=-all
export WINEPREFIX WINEDEBUG
[ -d "$WINEPREFIX" ] || wineboot -i >/dev/null 2>&1
# Wine lacks Windows' Microsoft Sans Serif, which the windows ask for; Nimbus Sans, a sans serif
# of much the same widths, stands in for it, where the fallback Liberation Sans loses its capital
# I at 8 points in Wine's renderer.
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Microsoft Sans Serif' /d 'Nimbus Sans' /f >/dev/null 2>&1

for scala in 100 150; do
    mkdir -p "$cartella/$scala"
    # The display's pixels per inch, as the scaling in Windows' display settings sets them.
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $((96 * scala / 100)) /f >/dev/null 2>&1
    wineserver -w
    xvfb-run -a -s "-screen 0 1600x1200x24" sh -c 'openbox >/dev/null 2>&1 & sleep 1; wine "$0" "$1" | tr -d "\r"' \
        "$build/bin/morvela_foto.exe" "Z:$(echo "$cartella/$scala" | tr / '\\')"
    wineserver -k || true
done

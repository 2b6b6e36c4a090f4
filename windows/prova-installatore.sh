#!/bin/sh
# prova-installatore.sh BUILD VERSION: installs the build's installer silently under Wine, in the
# tests' prefix, and checks that both installed programs start, that .morvela documents open in
# Morvela, and that the Start menu and the system's list of programs show it.
set -eu

build=$(cd "${1:?build folder}" && pwd)
versione=${2:?version}
wine_=$(dirname "$0")/wine.sh
prefisso=$build/wine
installatore=$build/Morvela-$versione-win64.exe
cartella='C:\Morvela-prova'

"$wine_" "$prefisso" "$installatore" /S "/D=$cartella"
detto=$("$wine_" "$prefisso" "$cartella\\morvela-calcola.exe" --version)
atteso="morvela-calcola (Morvela) $versione"
[ "$detto" = "$atteso" ] || { echo "installed morvela-calcola --version: '$detto', expected '$atteso'" >&2; exit 1; }
"$wine_" "$prefisso" reg query 'HKCR\Morvela.Documento\shell\open\command' | grep -qF "$cartella\\morvela.exe" ||
    { echo ".morvela documents do not open in the installed Morvela" >&2; exit 1; }
"$wine_" "$prefisso" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Morvela' |
    grep -qF "$cartella\Uninstall.exe" || { echo "the uninstaller is not among the system's programs" >&2; exit 1; }
[ -f "$prefisso/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Morvela/Morvela.lnk" ] ||
    { echo "no Morvela in the Start menu" >&2; exit 1; }
# The window program, on the Windows platform of a virtual display, opening the example as a
# document: its main window must show it within a minute, and the registry, where Windows keeps
# a program's settings, must hold it among the recent documents. Wine's desktop belongs to its
# server, so the one the steps above started without a display is ended first; ending the next
# one, before the display, closes the program.
"$wine_" "$prefisso" reg delete 'HKCU\Software\Morvela' /f >/dev/null 2>&1 || true
WINEPREFIX=$prefisso wineserver -k || true
xvfb-run -a sh -c '"$1" "$2" "$3\\morvela.exe" "$3\\esempi\\investimento.txt" -platform windows &
    stato=1
    for i in $(seq 60); do
        xdotool search --name "^investimento\.txt.*Morvela\$" >/dev/null 2>&1 && { stato=0; break; }
        sleep 1
    done
    WINEPREFIX=$2 wineserver -k
    exit $stato' sh "$wine_" "$prefisso" "$cartella" ||
    { echo "the installed Morvela showed no window with the example open" >&2; exit 1; }
"$wine_" "$prefisso" reg query 'HKCU\Software\Morvela\Morvela\documenti' /v recenti |
    grep -qF "$(echo "$cartella" | tr '\\' /)/esempi/investimento.txt" ||
    { echo "the example is not among the recent documents in the registry" >&2; exit 1; }
echo "Installed in $cartella: $detto; Morvela opens a document and keeps its settings in the registry"

#!/bin/sh
# prova-installatore.sh BUILD VERSION: installs the build's installer silently under Wine, in the
# tests' prefix, and checks that the installed program starts, that .morvela documents open in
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
echo "Installed in $cartella: $detto"

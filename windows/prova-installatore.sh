#!/bin/sh
# prova-installatore.sh BUILD VERSION: installs the build's installer silently under Wine, in the
# tests' prefix, and checks that both installed programs start, that the Start menu's entry and
# .morvela documents open Morvela's window, and that the system's list of programs shows it.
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
menu="$prefisso/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Morvela"
[ -f "$menu/Morvela.lnk" ] || { echo "no Morvela in the Start menu" >&2; exit 1; }
[ -f "$menu/Disinstalla Morvela.lnk" ] && [ ! -e "$menu/Uninstall.lnk" ] ||
    { echo "the Start menu's uninstaller is not 'Disinstalla Morvela': $(ls "$menu")" >&2; exit 1; }
# The installer's pages as NSIS was given them: the program's terms, not CPack's placeholder,
# and the program offered at the end.
progetto="$build/_CPack_Packages/win64/NSIS/project.nsi"
grep -q 'MUI_PAGE_LICENSE ".*LICENZA.txt"' "$progetto" && grep -q "MUI_FINISHPAGE_RUN_TEXT 'Avvia Morvela'" "$progetto" ||
    { echo "the installer has not the Italian terms and 'Avvia Morvela'" >&2; exit 1; }

# The window program, on the Windows platform of a virtual display, started as a user starts it:
# each way must show its main window, with its title, within a minute. Wine's desktop belongs to
# its server, so the one the steps above started without a display is ended first; ending the
# next one, before the display, closes the program. The prefix's programs run offscreen for the
# tests: here, and until the script ends however it ends, they use the Windows platform.
"$wine_" "$prefisso" reg delete 'HKCU\Software\Morvela' /f >/dev/null 2>&1 || true
"$wine_" "$prefisso" reg delete 'HKCU\Environment' /v QT_QPA_PLATFORM /f >/dev/null
trap '"$wine_" "$prefisso" reg add "HKCU\\Environment" /v QT_QPA_PLATFORM /d offscreen /f >/dev/null' EXIT
mostra_finestra() {
    titolo=$1
    shift
    WINEPREFIX=$prefisso wineserver -k || true
    xvfb-run -a sh -c 'titolo=$1 wine_=$2 prefisso=$3
        shift 3
        "$wine_" "$prefisso" "$@" &
        stato=1
        for i in $(seq 60); do
            xdotool search --name "$titolo" >/dev/null 2>&1 && { stato=0; break; }
            sleep 1
        done
        WINEPREFIX=$prefisso wineserver -k
        exit $stato' sh "$titolo" "$wine_" "$prefisso" "$@"
}
# From the Start menu, through the shortcut as the shell opens it.
mostra_finestra 'Morvela$' start 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Morvela\Morvela.lnk' ||
    { echo "the Start menu's Morvela showed no window" >&2; exit 1; }
# A document opened from the file manager, through the association.
cp "$prefisso/drive_c/Morvela-prova/esempi/investimento.txt" "$prefisso/drive_c/prova.morvela"
mostra_finestra '^prova\.morvela.*Morvela$' start 'C:\prova.morvela' ||
    { echo "a .morvela document opened from the shell showed no window" >&2; exit 1; }
# The example given on the command line; the registry, where Windows keeps a program's
# settings, must then hold it among the recent documents.
"$wine_" "$prefisso" reg delete 'HKCU\Software\Morvela' /f >/dev/null 2>&1 || true
mostra_finestra '^investimento\.txt.*Morvela$' "$cartella\\morvela.exe" "$cartella\\esempi\\investimento.txt" ||
    { echo "the installed Morvela showed no window with the example open" >&2; exit 1; }
"$wine_" "$prefisso" reg query 'HKCU\Software\Morvela\Morvela\documenti' /v recenti |
    grep -qF "$(echo "$cartella" | tr '\\' /)/esempi/investimento.txt" ||
    { echo "the example is not among the recent documents in the registry" >&2; exit 1; }
echo "Installed in $cartella: $detto; Morvela starts from the Start menu and from a document, and keeps its settings in the registry"

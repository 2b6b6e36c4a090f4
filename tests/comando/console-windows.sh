#!/bin/sh
# console-windows.sh EMULATORE... -- PROGRAM.exe CARTELLA: morvela-calcola writing to a Windows
# console (Wine's, on a terminal that `script` gives it) on a Western Windows, whose console
# starts in code page 437: an accented file name and a message must read as they are. Wine
# draws the console with cursor movements, which are taken out, blanks included, before the
# comparison.
set -eu

emulatore=
while [ "$1" != -- ]; do
    emulatore="$emulatore '$1'"
    shift
done
programma=$2
cd "$3"
nome='Łódź-conto-però-€.txt'
schermo=$(MORVELA_WINE_DIRETTO=1 script -qec \
    "$emulatore '$programma' --locale it_IT --formato csv '$nome' nessun-però.txt" /dev/null |
    sed 's/\x1b\[[?0-9;]*[A-Za-z]//g; s/[ \r]//g' | tr -d '\n')
# Compared without spaces and line ends, as the console wraps a long line where its width ends.
atteso="File;Periodo;Semplice;Composto;Riga;Errore\
$nome:6:avvertenza:dataambigua:sileggeconilgiornoprimadelmeseoconilmeseprimadelgiorno,\
enessunadatadelfilelodecide(nessunnumerooltreil12);lettaconilgiornoprimadelmese,\
comenelleimpostazionidelsistema\
$nome;7,99561840111619;7,99561883899233;7,99561840111618;;\
nessun-però.txt;;;;;ilfilenonesiste\
nessun-però.txt:ilfilenonesiste"
if [ "$schermo" != "$atteso" ]; then
    printf 'The console showed:\n%s\nexpected:\n%s\n' "$schermo" "$atteso" >&2
    exit 1
fi

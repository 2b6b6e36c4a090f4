#!/usr/bin/env bash
# Peak memory of morvela-calcola on one generated file, in every format with and without
# --dettaglio: the peak resident set (/usr/bin/time), its ratio to the file's size, and the
# wall time. The breakdowns are written out a stretch at a time, so no format should hold much
# more than the calculation does.
# Usage: bench/memoria-dettaglio.sh [morvela-calcola] [lines]   (default build/comando/morvela-calcola, 10^6)
set -euo pipefail
programma=${1:-build/comando/morvela-calcola}
righe=${2:-1000000}
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (apt-get install time)" >&2; exit 2; }
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT
file="$cartella/flussi.txt"
"$(dirname "$0")/genera-flussi.sh" "$righe" > "$file"
dimensione=$(( $(stat -c %s "$file") / 1024 ))

printf '%d lines, file %d KiB\n%-28s %12s %8s %8s\n' "$righe" "$dimensione" opzioni "picco KiB" "× file" "s"
for opzioni in "" "--formato csv" "--formato json" "--dettaglio" "--dettaglio --formato csv" \
    "--dettaglio --formato json"; do
    # shellcheck disable=SC2086 # the options are words
    /usr/bin/time -o "$cartella/misura" -f "%M %e" "$programma" --locale en_US $opzioni "$file" > /dev/null 2>&1 || true
    read -r picco secondi < "$cartella/misura"
    awk -v o="${opzioni:-(testo)}" -v p="$picco" -v d="$dimensione" -v s="$secondi" \
        'BEGIN { printf "%-28s %12d %8.2f %8.2f\n", o, p, p / d, s }'
done

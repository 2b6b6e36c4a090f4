#!/usr/bin/env bash
# morvela-calcola beside awk (gawk where it is installed, the usual yardstick) on the same files
# of 10^3 to 10^6 cash-flow lines: the median of a few runs of each (wall time from process start
# to last byte written, processor time) and peak memory, with the ratios to awk and to the file's
# size.
# Usage: bench/confronta-awk.sh [morvela-calcola] [runs]   (default build/comando/morvela-calcola, 5)
set -euo pipefail
programma=${1:-build/comando/morvela-calcola}
giri=${2:-5}
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (apt-get install time)" >&2; exit 2; }
confronto=$(command -v gawk || command -v awk)
echo "awk: $confronto"
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT

genera() {
    "$(dirname "$0")/genera-flussi.sh" "$1" > "$2"
}

# Median wall time (s, taken around /usr/bin/time), median processor time (user + system, s: on a
# machine shared with other work the wall time is noisy, this much less) and median peak RSS (KiB).
misura() {
    local tempi=() processore=() memorie=()
    for ((g = 0; g < giri; g++)); do
        local inizio=$EPOCHREALTIME
        read -r u s m < <( { /usr/bin/time -f "%U %S %M" "$@" > /dev/null; } 2>&1 | tail -n 1)
        tempi+=("$(awk -v a="$inizio" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }')")
        processore+=("$(awk -v u="$u" -v s="$s" 'BEGIN { print u + s }')"); memorie+=("$m")
    done
    for serie in tempi processore memorie; do
        local -n valori=$serie
        printf '%s\n' "${valori[@]}" | sort -g | awk '{ v[NR] = $1 } END { printf "%s ", v[int((NR + 1) / 2)] }'
    done
    echo
}

printf '%9s %10s | %9s %9s %7s | %9s %9s %7s | %10s %10s %8s\n' righe "file KiB" "calcola s" "awk s" "× awk" \
    "cpu s" "awk cpu" "× awk" "calcola KiB" "awk KiB" "× file"
for righe in 1000 10000 100000 1000000; do
    file="$cartella/$righe.txt"
    genera "$righe" "$file"
    dimensione=$(( $(stat -c %s "$file") / 1024 ))
    read -r tc pc mc < <(misura "$programma" --locale en_US "$file")
    read -r ta pa ma < <(misura "$confronto" -F';' '{ s += $2 } END { print s }' "$file")
    awk -v r="$righe" -v d="$dimensione" -v tc="$tc" -v ta="$ta" -v pc="$pc" -v pa="$pa" -v mc="$mc" -v ma="$ma" 'BEGIN {
        printf "%9d %10d | %9.3f %9.3f %7.2f | %9.2f %9.2f %7.2f | %10d %10d %8.2f\n", r, d, tc, ta, (ta > 0 ? tc / ta : 0),
            pc, pa, (pa > 0 ? pc / pa : 0), mc, ma, mc / d
    }'
done

#!/usr/bin/env bash
# Times the start-up of Morvela against a minimal Qt Widgets program, on one virtual X display:
# wall time from process start to the window shown (each quits right after), and peak memory
# (maximum resident set). Prints every run, the medians and the ratios.
# Usage: bench/avvio/misura-avvio.sh [runs] (default 15). Builds in build/ first, as make does.
set -euo pipefail

radice="$(cd "$(dirname "$0")/../.." && pwd)"
costruzione="${BUILD:-$radice/build}"
giri="${1:-15}"

bash "$radice/scripts/installa-dipendenze.sh" xvfb xauth time

cmake -S "$radice" -B "$costruzione" >/dev/null
cmake --build "$costruzione" --target avvio_minimo avvio_morvela -j "$(nproc)" >/dev/null

# Runs inside the virtual display: xvfb-run is a plain sh script, so the loop travels as text.
misura='
    giri="$1" minimo="$2" morvela="$3"
    memoria="$(mktemp)"
    # One run of each first, unmeasured, so that both start with warm caches.
    "$minimo" && "$morvela"
    for ((i = 0; i < giri; i++)); do
        for programma in "$minimo" "$morvela"; do
            inizio=$(date +%s%N)
            /usr/bin/time -f %M -o "$memoria" "$programma"
            fine=$(date +%s%N)
            echo "$(basename "$programma") $(((fine - inizio) / 1000)) $(cat "$memoria")"
        done
    done
    rm -f "$memoria"
'

risultati="$(QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
    bash -c "$misura" _ "$giri" "$costruzione/bench/avvio/avvio_minimo" "$costruzione/bench/avvio/avvio_morvela" \
    2>"$costruzione/misura-avvio.log")" || { cat "$costruzione/misura-avvio.log" >&2; exit 1; }

echo "program        time_us  peak_kB"
echo "$risultati" | awk '{ printf "%-14s %7d  %7d\n", $1, $2, $3 }'
echo "$risultati" | awk '
    function mediana(v, n,   i, j, t) {
        for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j-1] > v[j]; j--) { t = v[j]; v[j] = v[j-1]; v[j-1] = t }
        return n % 2 ? v[(n+1)/2] : (v[n/2] + v[n/2+1]) / 2
    }
    { n[$1]++; tempo[$1, n[$1]] = $2; mem[$1, n[$1]] = $3 }
    END {
        for (p in n) { for (i = 1; i <= n[p]; i++) { t[i] = tempo[p, i]; m[i] = mem[p, i] }
                       mt[p] = mediana(t, n[p]); mm[p] = mediana(m, n[p]) }
        printf "median avvio_minimo:  %.1f ms, %d kB\n", mt["avvio_minimo"] / 1000, mm["avvio_minimo"]
        printf "median avvio_morvela: %.1f ms, %d kB\n", mt["avvio_morvela"] / 1000, mm["avvio_morvela"]
        printf "ratio time %.2f, memory %.2f\n", mt["avvio_morvela"] / mt["avvio_minimo"], mm["avvio_morvela"] / mm["avvio_minimo"]
    }'

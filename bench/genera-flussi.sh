#!/usr/bin/env bash
# Prints a file of N cash-flow lines for the benchmarks: an initial deposit, the movements
# (deposits and withdrawals alternating, dates cycling through the period, so many are out of
# order), a final value. American dates and decimals, so that awk's sum reads the amounts too.
# Usage: bench/genera-flussi.sh N > file
set -euo pipefail
awk -v n="$1" 'BEGIN {
    split("31 28 31 30 31 30 31 31 30 31 30 31", durata, " ")
    print "01/01/2000;10000"
    for (i = 0; i < n - 2; i++) {
        giorno = (i % 9000); anno = 2000; mese = 1
        while (giorno >= 365) { giorno -= 365; anno++ }
        while (giorno >= durata[mese]) { giorno -= durata[mese]; mese++ }
        printf "%02d/%02d/%d;%s\n", mese, giorno + 1, anno, (i % 2 ? "-25.5" : "25.5")
    }
    print "12/31/2025;25000.5"
}'

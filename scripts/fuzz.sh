#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time (seconds, default 60)
# from the seed corpus kept in fuzz/corpus. New inputs found go to a scratch folder; a crash
# leaves its reproducer in build-fuzz/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
secondi=${1:-60}
build=build-fuzz

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMORVELA_FUZZ=ON -DMORVELA_GUI=OFF -DMORVELA_BENCHMARKS=OFF -DBUILD_TESTING=OFF \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

for bersaglio in importo data comandi file importazione; do
    nuovi="$build/corpus-$bersaglio"
    mkdir -p "$nuovi"
    echo "== fuzz_$bersaglio for $secondi s"
    esito=0
    "$build/fuzz/fuzz_$bersaglio" -max_total_time="$secondi" -timeout=5 -rss_limit_mb=2048 \
        -max_len=4096 -print_final_stats=1 -artifact_prefix="$build/crash-$bersaglio-" \
        "$nuovi" "fuzz/corpus/$bersaglio" >"$build/fuzz-$bersaglio.log" 2>&1 || esito=$?
    grep -E '^(stat::number_of_executed_units|SUMMARY|INFO: seed corpus)' "$build/fuzz-$bersaglio.log" || true
    if [ "$esito" -ne 0 ]; then
        tail -n 60 "$build/fuzz-$bersaglio.log"
        exit "$esito"
    fi
done

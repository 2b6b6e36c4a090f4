#!/usr/bin/env bash
# Checks that every C++ file git tracks is laid out as .clang-format says, naming each one that
# is not; `clang-format -i` on a file fixes it. Exits 77 (skipped) where there is no clang-format
# or no git checkout to list the files from, as in an unpacked source archive.
set -euo pipefail
cd "$(dirname "$0")/.."
saltato=77

if ! command -v clang-format >/dev/null; then
    echo "Skipped: no clang-format here (scripts/installa-dipendenze.sh installs it)"
    exit "$saltato"
fi
if ! command -v git >/dev/null || ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "Skipped: not a git checkout, so no list of tracked files"
    exit "$saltato"
fi
git ls-files -z -- '*.cpp' '*.h' | xargs -0 --no-run-if-empty clang-format --dry-run -Werror

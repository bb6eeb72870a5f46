#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 30).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
found=0
for f in build/fuzz/fuzz/*/fuzz-*; do
    [ -x "$f" ] || continue
    found=1
    corpus=$(mktemp -d)
    # A target's seeds, when it has some, start its corpus.
    seeds=fuzz/$(basename "$(dirname "$f")")/seeds
    [ -d "$seeds" ] && cp "$seeds"/* "$corpus"/
    echo "fuzz: $(basename "$f") for ${seconds}s"
    LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp "$f" -max_total_time="$seconds" -max_len=65536 \
        -print_final_stats=0 "$corpus" 2>"$corpus.log" || { tail -50 "$corpus.log"; exit 1; }
    tail -1 "$corpus.log"
    rm -rf "$corpus" "$corpus.log"
done
[ $found -eq 1 ] || echo "fuzz: no targets built"

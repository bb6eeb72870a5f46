#!/usr/bin/env bash
# Builds in Release and runs every benchmark; each figure is one line
#   bench: NAME VALUE UNIT goal: GOAL
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
status=0
for b in build/release/bench/*/merovin-bench-*; do
    [ -x "$b" ] || continue
    "$b" || status=1
done
bench/player/click-bench.sh || status=1
exit $status

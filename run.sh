#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the window.
# ./run.sh --scan ARGS runs the batch scanner merovin-scan with ARGS instead; everything before the
# scanner's own output goes to standard error, so its standard output is the scanner's alone.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh >&2
cmake --preset release -DMEROVIN_BENCH=OFF >/dev/null
if [ "${1:-}" = "--scan" ]; then
    shift
    cmake --build --preset release --target merovin-scan >&2
    exec build/release/src/cli/merovin-scan "$@"
fi
cmake --build --preset release --target merovin
exec build/release/src/app/merovin "$@"

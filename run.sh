#!/usr/bin/env bash
# Installs what is missing, builds in Release and runs the program with the given arguments.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake --preset release -DMEROVIN_BENCH=OFF >/dev/null
cmake --build --preset release --target merovin-scan
exec build/release/src/cli/merovin-scan "$@"

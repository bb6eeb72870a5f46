#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# runs every test, then runs each fuzz target for 30 seconds.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
tools/check-format.sh
cmake --preset debug
cmake --build --preset debug
ctest --preset debug
tools/run-fuzzers.sh "${MEROVIN_FUZZ_SECONDS:-30}"

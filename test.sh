#!/usr/bin/env bash
# Installs what is missing, checks the formatting, runs each fuzz target for 30 seconds, then builds with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test (CTest's summary closes the output).
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
tools/check-format.sh
tools/run-fuzzers.sh "${MEROVIN_FUZZ_SECONDS:-30}"
cmake --preset debug
cmake --build --preset debug
ctest --preset debug

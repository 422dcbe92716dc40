#!/usr/bin/env bash
# Installs what is missing, builds the release preset, runs every test and a short kill test;
# exits with ctest's code, or 1 when only the kill test fails.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
status=0
ctest --preset release --output-on-failure -j "$(nproc)" || status=$?
scripts/kill-test.sh 3 build/release/skyvault || { [ "$status" -ne 0 ] || status=1; }
exit "$status"

#!/usr/bin/env bash
# Installs what is missing, checks formatting and the include layers, builds the release preset,
# runs every test and a short kill test. Exits with ctest's code, or 1 when only a check or the
# kill test fails; the checks never stop the build and tests from running.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
status=0
scripts/check-format.sh || status=1
scripts/check-layers.sh || status=1
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
tests=0
ctest --preset release --output-on-failure -j "$(nproc)" || tests=$?
[ "$tests" -eq 0 ] || status=$tests
scripts/kill-test.sh 3 build/release/skyvault || { [ "$status" -ne 0 ] || status=1; }
exit "$status"

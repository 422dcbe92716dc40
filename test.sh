#!/usr/bin/env bash
# Installs what is missing, checks formatting and the include layers, builds the release preset,
# runs every test, a short kill test and the online board's suites, then builds the browser version and tests its page.
# Exits with ctest's code, or 1 when only a check, the kill test or the page test fails; the
# checks never stop the build and tests from running.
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
# The online board on loopback, with SQLite and with a PostgreSQL the script starts itself.
scripts/board-test.sh build/release || { [ "$status" -ne 0 ] || status=1; }
# The browser build and its page test; the library cache keeps this short after the first time.
{ scripts/web-build.sh && scripts/web-test.sh; } || { [ "$status" -ne 0 ] || status=1; }
exit "$status"

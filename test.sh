#!/usr/bin/env bash
# Installs what is missing, builds the release preset and runs every test; exits with ctest's code.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
status=0
ctest --preset release --output-on-failure -j "$(nproc)" || status=$?
exit "$status"

#!/usr/bin/env bash
# Installs what is missing, builds the program and its content pack (release preset; the tests
# and benchmarks are left to ./test.sh) and opens the game's window.
# Arguments go to the program (see ./build/release/skyvault --help).
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target skyvault content_pack
exec build/release/skyvault "$@"

#!/usr/bin/env bash
# Installs what is missing, builds the release preset and opens the game's window.
# Arguments go to the program (see ./build/release/skyvault --help).
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec build/release/skyvault "$@"

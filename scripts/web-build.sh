#!/usr/bin/env bash
# Builds the browser version into build/web/: installs what it needs (scripts/install-deps.sh for
# the native content generator, scripts/web-deps.sh for the browser side), builds the static
# libraries from Debian's sources into the cache (scripts/web-libs.sh; reused when there),
# generates the content pack natively, then compiles the game with emcmake. Serve build/web/
# over HTTP to play (see README).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/web-env.sh

seconds() { date +%s; }
start=$(seconds)
scripts/install-deps.sh
scripts/web-deps.sh
prefix=$(scripts/web-libs.sh)
libs=$(seconds)

# The pack generator is a desktop program: a native build of it alone, without tests.
cmake -S . -B build/web-content -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKYVAULT_TESTS=OFF \
  -DSKYVAULT_BENCH=OFF >/dev/null
cmake --build build/web-content --target content_pack -j "${WEB_JOBS:-6}" >/dev/null
content=$(seconds)

EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig" PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" \
  emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKYVAULT_TESTS=OFF \
  -DSKYVAULT_BENCH=OFF -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DSKYVAULT_WEB_CONTENT="$PWD/build/web-content/content" >/dev/null
cmake --build build/web --target skyvault -j "${WEB_JOBS:-6}"
done=$(seconds)

size() { stat -c %s "$1"; }
echo "web-build: packages and libraries $((libs - start)) s, content $((content - libs)) s, game $((done - content)) s"
echo "web-build: build/web/skyvault.wasm $(size build/web/skyvault.wasm) bytes," \
  "skyvault.data $(size build/web/skyvault.data) bytes, skyvault.js $(size build/web/skyvault.js) bytes"

#!/usr/bin/env bash
# Builds the browser version's site into build/web/site/: installs what it needs
# (scripts/install-deps.sh for the native content generator, scripts/web-deps.sh for the browser
# side), builds the static libraries from Debian's sources into the cache (scripts/web-libs.sh;
# reused when there), generates the content pack natively and makes the browser's small pack of
# it (scripts/web-pack.py), then compiles the game with emcmake, whose site target gathers the
# files a browser fetches (scripts/web-site.py). Publish build/web/site/ (see README).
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
scripts/web-pack.py build/web-content/content build/web-pack
content=$(seconds)

EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig" PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" \
  emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKYVAULT_TESTS=OFF \
  -DSKYVAULT_BENCH=OFF -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DSKYVAULT_WEB_PACK="$PWD/build/web-pack" >/dev/null
log=build/web/build.log
if ! cmake --build build/web -j "${WEB_JOBS:-6}" >"$log" 2>&1; then
  tail -40 "$log" >&2
  exit 1
fi
grep '^web-site:' "$log" || true
done=$(seconds)

size() { stat -c %s "$1"; }
echo "web-build: packages and libraries $((libs - start)) s, content $((content - libs)) s, game $((done - content)) s"
echo "web-build: build/web/site/skyvault.wasm $(size build/web/site/skyvault.wasm) bytes," \
  "skyvault.data $(size build/web/site/skyvault.data) bytes, skyvault.js $(size build/web/site/skyvault.js) bytes"

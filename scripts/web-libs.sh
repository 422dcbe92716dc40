#!/usr/bin/env bash
# Builds the static WebAssembly libraries the browser build links, from Debian's own sources, into
# a cache folder outside the checkout. The folder is keyed by the Debian source versions, the
# emscripten version and this recipe, so a clean clone reuses it. Prints the prefix on stdout.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/web-env.sh"

# Source packages; zlib and libpng stay at the bookworm release.
sources=(zlib/bookworm libpng1.6/bookworm freetype box2d pugixml nlohmann-json3
  libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf)

versions=$(
  emcc --version | head -1
  for s in "${sources[@]}"; do
    apt-get source --print-uris -qq "$s" | awk '/\.dsc /{print $2}'
  done
  sha256sum "$here/web-libs.sh" | cut -c1-16
)
[ "$(echo "$versions" | grep -c '\.dsc$')" -eq ${#sources[@]} ] || {
  echo "web-libs: cannot resolve the Debian sources (is a deb-src entry there? run scripts/web-deps.sh)" >&2
  exit 1
}
key=$(echo "$versions" | sha256sum | cut -c1-16)
root="${XDG_CACHE_HOME:-$HOME/.cache}/skyvault/web-libs/$key"
prefix="$root/prefix"
if [ -f "$root/complete" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$root/src" "$root/build" "$prefix"
echo "$versions" >"$root/versions.txt"
jobs=${WEB_JOBS:-$(nproc)}
log="$root/build.log"
echo "web-libs: building into $root (log: $log)" >&2

fetch() { # fetch SOURCE -> prints the unpacked folder
  local name=${1%%/*} dir
  dir=$(find "$root/src" -maxdepth 1 -mindepth 1 -type d -name "${name}-[0-9]*" | head -1)
  if [ -z "$dir" ]; then
    (cd "$root/src" && apt-get source -qq "$1" >>"$log" 2>&1)
    dir=$(find "$root/src" -maxdepth 1 -mindepth 1 -type d -name "${name}-[0-9]*" | head -1)
  fi
  echo "$dir"
}

cmake_lib() { # cmake_lib NAME SOURCE_DIR [cmake options...]
  local name=$1 src=$2
  shift 2
  [ -f "$root/build/$name.done" ] && return
  echo "web-libs: $name" >&2
  emcmake cmake -S "$src" -B "$root/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >>"$log" 2>&1
  cmake --build "$root/build/$name" -j "$jobs" >>"$log" 2>&1
  cmake --install "$root/build/$name" >>"$log" 2>&1
  touch "$root/build/$name.done"
}

pc_file() { # pc_file NAME VERSION REQUIRES LIBS: a pkg-config file for a satellite that writes none
  local file="$prefix/lib/pkgconfig/$1.pc"
  [ -f "$file" ] && return
  cat >"$file" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $1
Description: $1 (static, WebAssembly)
Version: $2
Requires: $3
Libs: -L\${libdir} $4
Cflags: -I\${includedir}/SDL2
PC
}

build_all() {
  local zlib png ft box pugi json sdl img mix ttf
  zlib=$(fetch zlib/bookworm)
  if [ ! -f "$root/build/zlib.done" ]; then
    echo "web-libs: zlib" >&2
    rm -rf "$root/build/zlib" && cp -r "$zlib" "$root/build/zlib"
    (cd "$root/build/zlib" && emconfigure ./configure --static --prefix="$prefix" &&
      emmake make -j "$jobs" libz.a && emmake make install) >>"$log" 2>&1
    touch "$root/build/zlib.done"
  fi
  png=$(fetch libpng1.6/bookworm)
  cmake_lib libpng "$png" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$prefix" -DM_LIBRARY=
  ft=$(fetch freetype)
  cmake_lib freetype "$ft" -DFT_REQUIRE_ZLIB=ON -DFT_REQUIRE_PNG=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DZLIB_ROOT="$prefix"
  box=$(fetch box2d)
  cmake_lib box2d "$box" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
  pugi=$(fetch pugixml)
  cmake_lib pugixml "$pugi" -DPUGIXML_BUILD_TESTS=OFF
  json=$(fetch nlohmann-json3)
  cmake_lib nlohmann-json "$json" -DJSON_BuildTests=OFF -DJSON_Install=ON
  sdl=$(fetch libsdl2)
  cmake_lib sdl2 "$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
  img=$(fetch libsdl2-image)
  cmake_lib sdl2-image "$img" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
  pc_file SDL2_image 2.6.3 "sdl2 libpng" "-lSDL2_image"
  mix=$(fetch libsdl2-mixer)
  cmake_lib sdl2-mixer "$mix" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
  pc_file SDL2_mixer 2.6.2 "sdl2" "-lSDL2_mixer"
  ttf=$(fetch libsdl2-ttf)
  cmake_lib sdl2-ttf "$ttf" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_FREETYPE=ON
  pc_file SDL2_ttf 2.20.1 "sdl2 freetype2" "-lSDL2_ttf"
}

if ! build_all; then
  echo "web-libs: build failed; last lines of $log:" >&2
  tail -30 "$log" >&2
  exit 1
fi
touch "$root/complete"
echo "$prefix"

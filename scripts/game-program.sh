# Shared by the long checks, sourced with a preset and the program named on their command line
# (empty when none was): without one, what is missing is installed and the preset's program and
# pack are built. Sets $binary; exits 2 when no program is there.
binary=${2:-}
if [ -z "$binary" ]; then
  scripts/install-deps.sh
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$(nproc)" --target skyvault content_pack
  binary=build/$1/skyvault
fi
[ -x "$binary" ] || { echo "no program at $binary" >&2; exit 2; }

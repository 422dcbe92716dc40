#!/usr/bin/env bash
# Installs what the browser build needs from Debian: emscripten, Chromium for the page test, the
# tools that make the site small (font subsetting, Ogg Vorbis, PNG squeezing, brotli, the
# icon drawing), and a deb-src entry beside the existing apt source so the libraries build from
# Debian's own sources. Idempotent and quiet when all is present; uses sudo when not root.
set -euo pipefail

packages=(emscripten chromium dpkg-dev python3 fonts-dejavu-core fonts-nanum
  python3-fonttools python3-pil vorbis-tools optipng brotli)
# A node already on PATH (from any source) is kept; Debian's own is installed only when none is.
command -v node >/dev/null && command -v npm >/dev/null || packages+=(nodejs npm)

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

updated=0
update_once() {
  [ "$updated" -eq 1 ] && return
  "${sudo_cmd[@]}" apt-get update -qq
  updated=1
}

# Debian's own source entry, enabled: a one-line "deb-src" or a deb822 stanza with deb-src among its
# types, pointing at a Debian archive. Disabled files and other vendors' entries do not count.
has_deb_src() {
  local files=()
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do [ -f "$f" ] && files+=("$f"); done
  if [ ${#files[@]} -gt 0 ] &&
    grep -qsE '^[[:space:]]*deb-src[[:space:]]+(\[[^]]*\][[:space:]]+)?[^[:space:]]*/debian(-security)?/?[[:space:]]' \
      "${files[@]}"; then
    return 0
  fi
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'BEGIN { RS = "" }
      /(^|\n)Types:[^\n]*deb-src/ && /(^|\n)URIs:[^\n]*\/debian(-security)?\/?([[:space:]]|$)/ &&
        !/(^|\n)Enabled:[[:space:]]*no/ { found = 1 }
      END { exit !found }' "$f" && return 0
  done
  return 1
}

if ! has_deb_src; then
  src=/etc/apt/sources.list.d/skyvault-deb-src.sources
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      "${sudo_cmd[@]}" tee "$src" >/dev/null
  else
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/skyvault-deb-src.list >/dev/null
  fi
  echo "added a deb-src entry beside the apt source"
  update_once
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  update_once
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

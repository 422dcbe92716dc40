#!/usr/bin/env bash
# Kills the game N times at a random moment of a busy headless autoplay session (SIGKILL, so
# nothing is flushed or closed) and proves after each kill that the save file loads as it is,
# never rebuilt, and holds at least the coins of a copy of it taken just before the kill (the
# copy is a completed write, since the game replaces the file in one rename).
# Usage: scripts/kill-test.sh N [BINARY]   (without BINARY the release preset is built and used)
set -euo pipefail
cd "$(dirname "$0")/.."

kills=${1:-}
[[ "$kills" =~ ^[1-9][0-9]*$ ]] || { echo "usage: scripts/kill-test.sh N [BINARY]" >&2; exit 2; }
binary=${2:-}
if [ -z "$binary" ]; then
  scripts/install-deps.sh
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$(nproc)" --target skyvault content_pack
  binary=build/release/skyvault
fi
[ -x "$binary" ] || { echo "no program at $binary" >&2; exit 2; }
# Recruiting sessions killed at random keep coins + 500 x recruits (stops here when they do not).
scripts/kill-test-recruit.sh "$kills" "$binary"

work=$(mktemp -d "${TMPDIR:-/tmp}/skyvault-kill.XXXXXX")
game_pid=""
cleanup() {
  if [ -n "$game_pid" ]; then kill -KILL "$game_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
data="$work/data"
mkdir -p "$data"
damaged='is not a dictionary|Information is Null|break decode'

# Taps all over the screen and host callbacks, many per second, for as long as the game runs.
busy="$work/busy.txt"
RANDOM=7
for ((f = 5; f < 200000; f += 3 + RANDOM % 9)); do
  case $((RANDOM % 12)) in
    0) echo "$f host BackKeyPushed" ;;
    1) echo "$f host PauseEngine"; echo "$((f + 2)) host ResumeEngine" ;;
    2) echo "$f host ADWatchFailed" ;;
    *) echo "$f tap $((RANDOM % 640)) $((RANDOM % 960))" ;;
  esac
done >"$busy"

# Coins of the save file in DIR, read by the game itself; also fails on a damaged or rebuilt file.
coins_in() {
  local dir=$1 tag=$2 status=0
  "$binary" --headless --frames 1 --data-dir "$dir" --state "$work/$tag.json" --log "$work/$tag.log" \
    >/dev/null 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then echo "load of $tag exited $status" >&2; return 1; fi
  if grep -Eq "$damaged" "$work/$tag.log"; then
    echo "load of $tag found a damaged save file:" >&2
    grep -E "$damaged" "$work/$tag.log" >&2
    return 1
  fi
  python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["coin"])' "$work/$tag.json"
}

coins_in "$data" first >/dev/null  # makes the first save file
failures=0
RANDOM=$$
for ((k = 1; k <= kills; k++)); do
  seed=$k
  "$binary" --headless --autoplay --autohost --seed "$seed" --frames 1000000 --data-dir "$data" \
    --script "$busy" >/dev/null 2>&1 &
  game_pid=$!
  delay=$(printf '0.%03d' $((100 + RANDOM % 900)))
  sleep "$delay"
  sleep "$((RANDOM % 3))"
  rm -rf "$work/before"
  mkdir -p "$work/before"
  cp "$data/GameData.plist" "$work/before/" 2>/dev/null || true
  if ! kill -KILL "$game_pid" 2>/dev/null; then
    echo "kill $k: the game had already ended" >&2
    failures=$((failures + 1))
  fi
  wait "$game_pid" 2>/dev/null || true
  game_pid=""

  leftovers=$(find "$data" -maxdepth 1 -type f ! -name GameData.plist ! -name '*.json' | wc -l)
  if ! after=$(coins_in "$data" "after-$k"); then
    failures=$((failures + 1))
    continue
  fi
  before=$after
  if [ -s "$work/before/GameData.plist" ]; then
    before=$(coins_in "$work/before" "before-$k") || { failures=$((failures + 1)); continue; }
  fi
  if [ "$after" -lt "$before" ]; then
    echo "kill $k after ${delay}s: coins fell from $before to $after" >&2
    failures=$((failures + 1))
  else
    echo "kill $k: save loads, coins $after (copy before the kill: $before), stray files $leftovers"
  fi
done

if [ "$failures" -gt 0 ]; then
  echo "kill test: $failures of $kills kills lost or damaged the save" >&2
  exit 1
fi
echo "kill test: $kills kills, the save always loaded and kept its coins"

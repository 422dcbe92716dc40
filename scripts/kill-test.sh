#!/usr/bin/env bash
# Kills the game N times at a random moment of a busy headless autoplay session (SIGKILL, so
# nothing is flushed or closed) and proves after each kill that the save file loads as it is,
# never rebuilt, and is worth at least as much (coins plus the boosts bought with them) as a copy
# of it taken just before the kill (the copy is a completed write, since the game replaces the
# file in one rename).
# Then it kills N buying sessions in the boost shop, each on a new profile of 300 coins, and
# proves that coins plus the price of every boost owned is still 300: no purchase takes the
# coins without the boost or gives the boost without the coins.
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
# No back key: on the title it closes the program, and the session must still run when killed.
busy="$work/busy.txt"
RANDOM=7
for ((f = 5; f < 200000; f += 3 + RANDOM % 9)); do
  case $((RANDOM % 12)) in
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

# Coins plus the price of every boost owned (prices 100, 50, 150, 100) and of every recruit,
# then the boosts owned.
worth_in() {
  local dir=$1 tag=$2
  coins_in "$dir" "$tag" >/dev/null || return 1
  python3 -c 'import json,sys
s = json.load(open(sys.argv[1]))
b = s["boostCount"]
recruits = sum(int(d) for d in s["unlockDigits"]) - 1  # each recruit paid 500 coins
print(s["coin"] + 100 * b[0] + 50 * b[1] + 150 * b[2] + 100 * b[3] + 500 * recruits, sum(b))' "$work/$tag.json"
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
  # Worth, not bare coins: the built-in player may buy a boost just before the kill.
  if ! after=$(worth_in "$data" "after-$k" | cut -d' ' -f1); then
    failures=$((failures + 1))
    continue
  fi
  before=$after
  if [ -s "$work/before/GameData.plist" ]; then
    before=$(worth_in "$work/before" "before-$k" | cut -d' ' -f1) || { failures=$((failures + 1)); continue; }
  fi
  if [ "$after" -lt "$before" ]; then
    echo "kill $k after ${delay}s: coins and boosts fell from $before to $after" >&2
    failures=$((failures + 1))
  else
    echo "kill $k: save loads, worth $after (copy before the kill: $before), stray files $leftovers"
  fi
done

# The title's boost button opens the shop; then every 15000 frames (a few tenths of a second
# headless) a boost is picked and bought, and the not-enough-coins box, if any, is closed.
# Taps land only on the shop, which swallows them, so no run starts and nothing else moves coins.
shop="$work/shop.txt"
{
  echo "60 tap 120 300"
  boost_x=(140 260 380 500)
  f=200
  for boost in 1 0 1 3 1 2 1 0; do
    echo "$f tap ${boost_x[$boost]} 575"
    echo "$((f + 10)) tap 320 320"
    echo "$((f + 60)) tap 320 395"
    f=$((f + 15000))
  done
} >"$shop"

bought_total=0
buy_failures=0
for ((k = 1; k <= kills; k++)); do
  bdata="$work/shop-$k"
  mkdir -p "$bdata"
  coins_in "$bdata" "shop-first-$k" >/dev/null
  "$binary" --headless --seed "$k" --frames 1000000 --data-dir "$bdata" --script "$shop" >/dev/null 2>&1 &
  game_pid=$!
  sleep "$(printf '0.%03d' $((50 + RANDOM % 950)))"
  sleep "$((RANDOM % 2))"
  if ! kill -KILL "$game_pid" 2>/dev/null; then
    echo "buying kill $k: the game had already ended" >&2
    buy_failures=$((buy_failures + 1))
  fi
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
  if ! read -r worth owned < <(worth_in "$bdata" "shop-after-$k"); then
    buy_failures=$((buy_failures + 1))
    continue
  fi
  bought_total=$((bought_total + owned))
  if [ "$worth" -ne 300 ]; then
    echo "buying kill $k: coins plus boosts are worth $worth, not 300 ($owned boosts)" >&2
    buy_failures=$((buy_failures + 1))
  else
    echo "buying kill $k: save loads, worth 300 with $owned boosts bought"
  fi
done
if [ "$bought_total" -eq 0 ]; then
  echo "buying kills: no session bought anything, so they prove nothing (is the shop reachable from the title?)" >&2
  buy_failures=$((buy_failures + 1))
fi

if [ "$failures" -gt 0 ] || [ "$buy_failures" -gt 0 ]; then
  echo "kill test: $failures of $kills kills lost or damaged the save, $buy_failures buying kills failed" >&2
  exit 1
fi
echo "kill test: $kills kills, the save always loaded and kept its worth; $kills buying kills kept coins and boosts together"

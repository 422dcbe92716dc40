#!/usr/bin/env bash
# Kills N recruiting sessions at a random moment (SIGKILL) and proves after each kill that the save
# file loads as it is and that coins + 500 x recruits still equal the coins the profile started
# with: no recruit takes the coins without the hero or gives the hero without the coins.
# Usage: scripts/kill-test-recruit.sh N BINARY [PROFILE_TOOL]   (called by scripts/kill-test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

kills=${1:-}
binary=${2:-}
tool=${3:-$(dirname "$binary")/harness/skyvault_profile}
[[ "$kills" =~ ^[1-9][0-9]*$ ]] && [ -x "$binary" ] || { echo "usage: scripts/kill-test-recruit.sh N BINARY [TOOL]" >&2; exit 2; }
if [ ! -x "$tool" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j 6 --target skyvault_profile
  tool=build/release/harness/skyvault_profile
fi

source scripts/kill-common.sh skyvault-recruit-kill
start_coins=100000

# Coins and recruits (unlock steps beyond hero 0's) of the save file in DIR, read by the game.
worth_in() {
  load_save "$1" "$2" || return 1
  python3 -c 'import json,sys
s = json.load(open(sys.argv[1]))
recruits = sum(int(d) for d in s["unlockDigits"]) - 1
print(s["coin"], recruits)' "$work/$2.json"
}

# The title's recruit button takes its spot one start in three: seeds whose title shows it.
seeds=()
for ((seed = 1; seed <= 40 && ${#seeds[@]} < 4; seed++)); do
  probe="$work/probe"
  rm -rf "$probe" && mkdir -p "$probe"
  "$tool" "$probe" "$start_coins"
  echo "60 tap 110 300" >"$work/probe.txt"
  "$binary" --headless --seed "$seed" --frames 100 --data-dir "$probe" --script "$work/probe.txt" \
    --state "$work/probe.json" >/dev/null 2>&1
  if grep -q '"FreeChar"' "$work/probe.json"; then seeds+=("$seed"); fi
done
[ ${#seeds[@]} -gt 0 ] || { echo "recruit kills: no seed shows the recruit button" >&2; exit 1; }

# Open the recruit screen, then draw and press "again", one recruit every 330 frames.
session="$work/recruit.txt"
{
  echo "60 tap 110 300"
  for ((f = 160; f < 200000; f += 330)); do
    echo "$f tap 320 300"
    echo "$((f + 210)) tap 222 105"
  done
} >"$session"

failures=0
recruits_total=0
RANDOM=$$
for ((k = 1; k <= kills; k++)); do
  data="$work/data-$k"
  mkdir -p "$data"
  "$tool" "$data" "$start_coins"
  seed=${seeds[$((k % ${#seeds[@]}))]}
  if ! kill_at_random 950 "$binary" --headless --seed "$seed" --frames 1000000 --data-dir "$data" --script "$session"; then
    echo "recruit kill $k: the game had already ended" >&2
    failures=$((failures + 1))
  fi
  if ! read -r coins recruits < <(worth_in "$data" "after-$k"); then
    failures=$((failures + 1))
    continue
  fi
  recruits_total=$((recruits_total + recruits))
  if [ $((coins + 500 * recruits)) -ne "$start_coins" ]; then
    echo "recruit kill $k: $coins coins and $recruits recruits do not make $start_coins" >&2
    failures=$((failures + 1))
  else
    echo "recruit kill $k: save loads, $coins coins + 500 x $recruits recruits = $start_coins"
  fi
done
if [ "$recruits_total" -eq 0 ]; then
  echo "recruit kills: no session recruited anyone, so they prove nothing" >&2
  failures=$((failures + 1))
fi
if [ "$failures" -gt 0 ]; then
  echo "recruit kill test: $failures of $kills kills broke coins + 500 x recruits" >&2
  exit 1
fi
echo "recruit kill test: $kills kills, coins + 500 x recruits always $start_coins ($recruits_total recruits)"

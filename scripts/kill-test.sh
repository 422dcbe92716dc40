#!/usr/bin/env bash
# Kills the game N times at a random moment of a busy headless session (SIGKILL, so nothing is
# flushed or closed): the built-in player climbs, collects coins, buys boosts and takes continues
# while the monkey presses every button it finds (recruiting too, where there is a recruit
# screen). After each kill the save file must load as it is, never rebuilt, with the coins,
# stars, heroes and boosts of the last completed write: a copy taken just before the kill, with
# the game stopped (SIGSTOP) so no write can complete between the copy and the kill (the game
# replaces the file in one rename, so the file on disk is always a completed write).
# Then it kills N buying sessions in the boost shop, each on a new profile of 300 coins, and
# proves that coins plus the price of every boost owned is still 300: no purchase takes the
# coins without the boost or gives the boost without the coins.
# Every save found after a kill must also hold the coins and stars the game had earned (it logs
# them) up to two seconds before the kill: a lost bank is seen, not only a torn file.
# Last, N kills aimed at writes (strace, at the entry of the Nth write of the save) in a session
# that does nothing but write it: a save written in place is torn by nearly every one.
# Usage: scripts/kill-test.sh N [BINARY]   (without BINARY the release preset is built and used)
set -euo pipefail
cd "$(dirname "$0")/.."

kills=${1:-}
[[ "$kills" =~ ^[1-9][0-9]*$ ]] || { echo "usage: scripts/kill-test.sh N [BINARY]" >&2; exit 2; }
source scripts/game-program.sh release "${2:-}"
# Recruiting sessions killed at random keep coins + 500 x recruits (stops here when they do not).
scripts/kill-test-recruit.sh "$kills" "$binary"

source scripts/kill-common.sh skyvault-kill
data="$work/data"
mkdir -p "$data"

# Host callbacks now and then, for as long as the game runs; the monkey does the tapping.
# No back key: on the title it closes the program, and the session must still run when killed.
busy="$work/busy.txt"
RANDOM=7
for ((f = 5; f < 200000; f += 20 + RANDOM % 200)); do
  case $((RANDOM % 3)) in
    0) echo "$f host PauseEngine"; echo "$((f + 2)) host ResumeEngine" ;;
    *) echo "$f host ADWatchFailed" ;;
  esac
done >"$busy"

# Coins of the save file in DIR, read by the game itself; also fails on a damaged or rebuilt file.
coins_in() {
  load_save "$1" "$2" || return 1
  python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["coin"])' "$work/$2.json"
}

# What a save holds of worth, read by the game: "coins stars heroes boost0 boost1 boost2 boost3",
# the heroes as the indexes owned.
holdings_in() {
  local dir=$1 tag=$2
  coins_in "$dir" "$tag" >/dev/null || return 1
  python3 -c 'import json,sys
s = json.load(open(sys.argv[1]))
heroes = ",".join(str(i) for i, d in enumerate(s["unlockDigits"]) if d == "1")
print(s["coin"], s["star"], heroes, *s["boostCount"])' "$work/$tag.json"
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

profile_tool=$(dirname "$binary")/harness/skyvault_profile
if [ ! -x "$profile_tool" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j 6 --target skyvault_profile
  profile_tool=build/release/harness/skyvault_profile
fi
coins_in "$data" first >/dev/null  # makes the first save file
failures=0
ended_early=0
moved_coins=0 moved_stars=0 moved_boosts=0 moved_heroes=0
last=$(holdings_in "$data" last)
started=$(date +%s)
RANDOM=$$
for ((k = 1; k <= kills; k++)); do
  seed=$k
  # Headless, the host records no video (no --record-video), which would slow the session some
  # fifty times.
  "$binary" --headless --autoplay --monkey --autohost --seed "$seed" --frames 1000000 \
    --data-dir "$data" --script "$busy" --log "$work/session.log" >/dev/null 2>&1 &
  game_pid=$!
  delay=$(printf '0.%03d' $((50 + RANDOM % 900)))
  sleep "$delay"
  rm -rf "$work/before"
  mkdir -p "$work/before"
  ended=0
  kill -STOP "$game_pid" 2>/dev/null || ended=1
  cp "$data/GameData.plist" "$work/before/" 2>/dev/null || true
  kill -KILL "$game_pid" 2>/dev/null || ended=1
  if [ "$ended" -ne 0 ]; then
    # The monkey's back key can land on the title, which closes the program as a player's would;
    # the save is still checked below, but a kill that finds no game proves less, so only a few may.
    echo "kill $k: the game had already ended; the last lines of its log:" >&2
    tail -n 4 "$work/session.log" >&2
    ended_early=$((ended_early + 1))
  fi
  wait "$game_pid" 2>/dev/null || true
  game_pid=""

  leftovers=$(find "$data" -maxdepth 1 -type f ! -name GameData.plist ! -name '*.json' | wc -l)
  if ! after=$(holdings_in "$data" "after-$k"); then
    failures=$((failures + 1))
    continue
  fi
  # A copy of the same bytes holds the same; only a different one needs reading.
  before=$after
  if ! cmp -s "$data/GameData.plist" "$work/before/GameData.plist" &&
    ! before=$(holdings_in "$work/before" "before-$k"); then
    failures=$((failures + 1))
    continue
  fi
  if [ "$after" != "$before" ]; then
    echo "kill $k after ${delay}s: the save holds coins, stars, heroes, boosts $after, the last completed write $before" >&2
    failures=$((failures + 1))
    continue
  fi
  read -r coin star _ <<<"$after"
  if ! earned_within_two_seconds "$work/session.log" "$coin" "$star"; then
    echo "kill $k after ${delay}s: pickups older than two seconds were lost" >&2
    failures=$((failures + 1))
    continue
  fi
  read -r c0 s0 h0 b0 <<<"${last% * * *}"
  read -r c1 s1 h1 b1 <<<"${after% * * *}"
  [ "$c0" = "$c1" ] || moved_coins=$((moved_coins + 1))
  [ "$s0" = "$s1" ] || moved_stars=$((moved_stars + 1))
  [ "$h0" = "$h1" ] || moved_heroes=$((moved_heroes + 1))
  [ "${last#* * * }" = "${after#* * * }" ] || moved_boosts=$((moved_boosts + 1))
  last=$after
  echo "kill $k after ${delay}s: save loads with coins, stars, heroes, boosts $after as last written, stray files $leftovers"
done
busy_seconds=$(($(date +%s) - started))
echo "busy kills: coins moved in $moved_coins, stars in $moved_stars, boosts in $moved_boosts, heroes in $moved_heroes of $kills sessions (${busy_seconds} s)"
if [ "$moved_coins" -eq 0 ]; then
  echo "busy kills: the coins never moved, so they prove nothing" >&2
  failures=$((failures + 1))
fi
if [ "$ended_early" -gt $((kills / 10 + 1)) ]; then
  echo "busy kills: $ended_early sessions had ended before their kill" >&2
  failures=$((failures + 1))
fi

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
  # A profile past the tutorial, so the title shows its shop button.
  "$profile_tool" "$bdata" 300
  if ! kill_at_random 900 "$binary" --headless --seed "$k" --frames 1000000 \
    --data-dir "$bdata" --script "$shop"; then
    echo "buying kill $k: the game had already ended" >&2
    buy_failures=$((buy_failures + 1))
  fi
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

# Kills aimed at writes: strace stops the game with SIGKILL as it enters the write(2) of its Nth
# write of the save, the moment a save written in place would be torn (truncated, not yet
# filled). The session is all writes: the shop open and a boost toggled every other frame, each
# toggle a write of the save. An atomic save always loads as the write before; any other fault
# of the write path is seen nearly every time.
toggles="$work/toggles.txt"
{
  echo "60 tap 120 300"
  for ((f = 200; f < 20000; f += 2)); do echo "$f tap $((140 + 120 * (f / 2 % 4))) 575"; done
} >"$toggles"
aimed_failures=0
aimed=0
if ! command -v strace >/dev/null || ! strace -f -qq -o /dev/null true 2>/dev/null; then
  echo "aimed kills: strace cannot trace here (scripts/install-deps.sh installs it)" >&2
  aimed_failures=1
else
  for ((k = 1; k <= kills; k++)); do
    adata="$work/aimed-$k"
    mkdir -p "$adata"
    "$profile_tool" "$adata" 300
    nth=$((1 + RANDOM % 40))
    strace -f -qq -o /dev/null -P "$adata/GameData.plist" -P "$adata/GameData.plist.tmp" \
      -e trace=write -e inject=write:signal=KILL:when="$nth" \
      "$binary" --headless --seed "$k" --frames 30000 --data-dir "$adata" --script "$toggles" \
      --log "$work/aimed.log" >/dev/null 2>&1 &
    # Waited for in the background, so the shell does not report the kill it was meant to do.
    wait $! 2>/dev/null || true
    if ! grep -q "SAVING" "$work/aimed.log" || [ "$(grep -c SAVING "$work/aimed.log")" -lt "$nth" ]; then
      echo "aimed kill $k: the session ended before its write $nth" >&2
      aimed_failures=$((aimed_failures + 1))
      continue
    fi
    aimed=$((aimed + 1))
    if ! read -r coin star _ < <(holdings_in "$adata" "aimed-after-$k"); then
      echo "aimed kill $k at write $nth: the save did not load as it was" >&2
      aimed_failures=$((aimed_failures + 1))
      continue
    fi
    if ! earned_within_two_seconds "$work/aimed.log" "$coin" "$star"; then
      aimed_failures=$((aimed_failures + 1))
      continue
    fi
    echo "aimed kill $k at write $nth of the save: it loads with $coin coins and $star stars"
  done
fi

if [ "$failures" -gt 0 ] || [ "$buy_failures" -gt 0 ] || [ "$aimed_failures" -gt 0 ]; then
  echo "kill test: $failures of $kills kills lost or damaged the save, $buy_failures buying kills failed," \
    "$aimed_failures of $kills kills aimed at writes failed" >&2
  exit 1
fi
echo "kill test: $kills kills, the save always loaded as last written, with what was earned up to two seconds before;" \
  "$kills buying kills kept coins and boosts together; $aimed kills aimed at writes found the save whole" \
  "($(($(date +%s) - started)) s in all)"

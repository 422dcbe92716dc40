#!/usr/bin/env bash
# Plays N seeded headless autoplay sessions one after another on one profile, with the host
# answering by itself and a random mix of host callbacks, background trips and stray taps; every
# second session adds the monkey (--monkey: seeded random taps, drags, keys and button presses on
# every screen). Every session must exit 0 with no sanitizer report, must not end with a panel
# stuck on top for more than a minute, and the save file must load cleanly after it.
# Usage: scripts/soak.sh N [BINARY]
#   Without BINARY the asan preset is built and used. SOAK_FRAMES sets frames per session
#   (default 3600, one minute of play); SOAK_SEED the first seed (default 1); the files of a
#   failed session are kept under SOAK_KEEP (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."

sessions=${1:-}
[[ "$sessions" =~ ^[1-9][0-9]*$ ]] || { echo "usage: scripts/soak.sh N [BINARY]" >&2; exit 2; }
frames=${SOAK_FRAMES:-3600}
first_seed=${SOAK_SEED:-1}
source scripts/game-program.sh asan "${2:-}"

work=$(mktemp -d "${TMPDIR:-/tmp}/skyvault-soak.XXXXXX")
trap 'rm -rf "$work"' EXIT
data="$work/data"
mkdir -p "$data"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# Lines the profile logs when it finds its save file damaged and rebuilds it.
damaged='is not a dictionary|Information is Null|break decode'
sanitizer='ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|SUMMARY: UndefinedBehaviorSanitizer'

# A random script for one session, from bash's generator seeded with the session's seed.
write_script() {
  local seed=$1 out=$2
  RANDOM=$seed
  {
    echo "# soak session, seed $seed"
    local i frame
    for ((i = 0; i < 6 + RANDOM % 10; i++)); do
      frame=$((RANDOM % frames))
      case $((RANDOM % 6)) in
        0) echo "$frame host PauseEngine"; echo "$((frame + 1 + RANDOM % 120)) host ResumeEngine" ;;
        1) echo "$frame host BackKeyPushed" ;;
        2) echo "$frame host ADWatchFailed" ;;
        3) echo "$frame background"; echo "$((frame + 1 + RANDOM % 180)) foreground" ;;
        4) echo "$frame host ResumeEngine" ;;
        5) echo "$frame key back" ;;
      esac
    done
    for ((i = 0; i < 10 + RANDOM % 30; i++)); do
      echo "$((RANDOM % frames)) tap $((RANDOM % 640)) $((RANDOM % 960))"
    done
  } >"$out"
}

failures=0
printf '%-6s %-9s %-6s %-8s %-6s %-6s %s\n' seed mode exit score coin best result
for ((n = 0; n < sessions; n++)); do
  seed=$((first_seed + n))
  script="$work/session-$seed.txt"
  write_script "$seed" "$script"
  mode=autoplay
  extra=()
  if [ $((n % 2)) -eq 1 ]; then mode=monkey; extra=(--monkey); fi
  status=0
  "$binary" --headless --autoplay "${extra[@]}" --autohost --seed "$seed" --clock $((1700000000 + seed * 86400)) \
    --frames "$frames" --data-dir "$data" --script "$script" --state "$work/state-$seed.json" \
    --log "$work/log-$seed.txt" >"$work/out-$seed.txt" 2>&1 || status=$?

  problem=""
  if [ "$status" -ne 0 ]; then problem="exit $status"; fi
  if grep -Eq "$sanitizer" "$work/out-$seed.txt"; then problem="${problem:+$problem, }sanitizer report"; fi

  # The save file left behind must load as it is.
  check=0
  "$binary" --headless --frames 1 --data-dir "$data" --state "$work/check-$seed.json" \
    --log "$work/check-$seed.txt" >"$work/check-out-$seed.txt" 2>&1 || check=$?
  if [ "$check" -ne 0 ]; then problem="${problem:+$problem, }save check exit $check"; fi
  if [ ! -s "$data/GameData.plist" ]; then problem="${problem:+$problem, }no save file"; fi
  if grep -Eq "$damaged" "$work/check-$seed.txt" 2>/dev/null; then problem="${problem:+$problem, }save damaged"; fi

  read -r score coin best stuck < <(python3 - "$work/state-$seed.json" <<'EOF' 2>/dev/null || echo "? ? ? -"
import json, sys
s = json.load(open(sys.argv[1]))
print(s.get("score", "?"), s.get("coin", "?"), s.get("bestScore", "?"), s.get("stuckPanel") or "-")
EOF
)
  if [ "$stuck" != "-" ]; then problem="${problem:+$problem, }panel $stuck stuck open over a minute"; fi
  if [ -z "$problem" ]; then
    printf '%-6s %-9s %-6s %-8s %-6s %-6s ok\n' "$seed" "$mode" "$status" "$score" "$coin" "$best"
  else
    failures=$((failures + 1))
    keep="${SOAK_KEEP:-build}/soak-failure-$seed"
    rm -rf "$keep"
    mkdir -p "$keep"
    cp -r "$script" "$work"/*-"$seed".* "$data" "$keep"/ 2>/dev/null || true
    printf '%-6s %-9s %-6s %-8s %-6s %-6s FAILED: %s (kept in %s)\n' "$seed" "$mode" "$status" "$score" "$coin" "$best" \
      "$problem" "$keep"
    grep -E -m 5 "$sanitizer" "$work/out-$seed.txt" || true
  fi
done

if [ "$failures" -gt 0 ]; then
  echo "soak: $failures of $sessions sessions failed" >&2
  exit 1
fi
echo "soak: $sessions sessions of $frames frames ($((sessions / 2)) with the monkey), all clean"

#!/usr/bin/env bash
# Plays the same seeded sessions with two builds of the game and fails unless each pair is
# byte-identical: the state report, the log, the audio log, the saved profile and screenshots
# taken along the way.
# Kinds: tutorial (a fresh profile, the human model through the guide), then, from the profile
# the tutorial left, autoplay and monkey (autoplay with the monkey) for ten minutes of play.
# Pointers in the log ("0x...") differ from process to process and are masked; every session of
# both builds runs in the same folder so the paths in the log agree.
# Usage: scripts/compare-sessions.sh OLD_PROGRAM NEW_PROGRAM [SEEDS] [OUT_DIR]
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 OLD_PROGRAM NEW_PROGRAM [SEEDS] [OUT_DIR]" >&2
  exit 2
fi
old=$(realpath "$1")
new=$(realpath "$2")
seeds=${3:-20}
out=${4:-$(mktemp -d /tmp/compare-sessions.XXXXXX)}
mkdir -p "$out"
clock=1800000000
tutorialFrames=3000
playFrames=36000

work=$(mktemp -d /tmp/compare-work.XXXXXX)
trap 'rm -rf "$work"' EXIT

# play PROGRAM SIDE KIND SEED FRAMES START_PROFILE_DIR(optional) EXTRA...
play() {
  local program=$1 side=$2 kind=$3 seed=$4 frames=$5 from=$6
  shift 6
  local dest="$out/$side/$kind-$seed"
  mkdir -p "$dest"
  rm -rf "$work/data"
  mkdir -p "$work/data"
  if [ -n "$from" ]; then cp -a "$from/." "$work/data/"; fi
  local shots=()
  for frame in 600 $((frames / 2)) $((frames - 1)); do shots+=(--screenshot "$frame:$work/frame-$frame.png"); done
  "$program" --headless --frames "$frames" --seed "$seed" --clock "$clock" --data-dir "$work/data" \
    --state "$work/state.json" --log "$work/log.txt" --audio-log "$work/audio.txt" "${shots[@]}" "$@" \
    >"$work/stdout.txt" 2>"$work/stderr.txt" || echo "exit $?" >>"$work/stderr.txt"
  local stream
  for stream in log stdout stderr; do
    sed -E 's/0x[0-9a-f]+/0xPTR/g' "$work/$stream.txt" >"$dest/$stream.txt"
  done
  mv "$work/state.json" "$dest/state.json"
  mv "$work/audio.txt" "$dest/audio.txt"
  mv "$work"/frame-*.png "$dest/" 2>/dev/null || true
  rm -rf "$dest/data"
  cp -a "$work/data" "$dest/data"
}

failed=0
for seed in $(seq 1 "$seeds"); do
  for side in old new; do
    program=$old
    [ "$side" = new ] && program=$new
    play "$program" "$side" tutorial "$seed" "$tutorialFrames" "" --autoplay --player human --autohost
    learned="$out/$side/tutorial-$seed/data"
    play "$program" "$side" autoplay "$seed" "$playFrames" "$learned" --autoplay --autohost
    play "$program" "$side" monkey "$seed" "$playFrames" "$learned" --autoplay --monkey --autohost
  done
  for kind in tutorial autoplay monkey; do
    if diff -r -q "$out/old/$kind-$seed" "$out/new/$kind-$seed" >/dev/null; then
      lines=$(wc -l <"$out/new/$kind-$seed/log.txt")
      printf 'same  %-8s seed %2d  (%d log lines)\n' "$kind" "$seed" "$lines"
    else
      printf 'DIFF  %-8s seed %2d\n' "$kind" "$seed"
      diff -r -q "$out/old/$kind-$seed" "$out/new/$kind-$seed" | sed 's/^/      /' || true
      failed=1
    fi
  done
done

if [ "$failed" -ne 0 ]; then
  echo "compare-sessions: the builds differ (outputs in $out)" >&2
  exit 1
fi
echo "compare-sessions: every session of $seeds seeds is byte-identical (outputs in $out)"

#!/usr/bin/env bash
# The difficulty as the built-in player's models meet it, each seed on a new profile: the human
# model (a person's reactions and slips) on seeds 1 to 10, with its tutorial tries and its first
# ten normal runs (their scores, median and what ended each), and the best model in five
# ten-minute sessions (seeds 1 to 5), with the best score of each. Fails when the human takes the
# tutorial more than once in more than one seed of ten, or the best reaches 150 in fewer than four
# sessions of five.
# Usage: scripts/player-curve.sh [BINARY]
#   Without BINARY the release preset is built and used. CURVE_FRAMES sets the frames of a human
#   session (default 400000, enough for ten runs).
set -euo pipefail
cd "$(dirname "$0")/.."

human_frames=${CURVE_FRAMES:-400000}
source scripts/game-program.sh release "${1:-}"

work=$(mktemp -d "${TMPDIR:-/tmp}/skyvault-curve.XXXXXX")
trap 'rm -rf "$work"' EXIT

session() {  # MODEL SEED FRAMES: a new profile, its log and state in $work/MODEL-SEED.*
  local name="$work/$1-$2"
  mkdir -p "$name.data"
  "$binary" --headless --autoplay --player "$1" --seed "$2" --frames "$3" --data-dir "$name.data" \
    --log "$name.log" --state "$name.json" >/dev/null 2>&1
}

for seed in $(seq 1 10); do session human "$seed" "$human_frames" & done
for seed in $(seq 1 5); do session best "$seed" 36000 & done
wait

python3 - "$work" <<'PY'
import json, re, statistics, sys
work = sys.argv[1]
death = re.compile(r"AUTOPLAY death in run (\d+) at score (\d+): (.*)")
failures = []
once = 0
print("human model: seed, tutorial tries, first ten normal runs (score: what ended it), median")
for seed in range(1, 11):
    state = json.load(open(f"{work}/human-{seed}.json"))
    tries, done = state.get("tutorialTries", 0), state.get("tutorialProgress", 0) > 1
    once += tries == 1 and done
    runs = {}
    for line in open(f"{work}/human-{seed}.log", errors="replace"):
        m = death.search(line)
        if m and "in the tutorial" not in line and int(m.group(1)) <= 10:
            runs.setdefault(int(m.group(1)), (int(m.group(2)), m.group(3)))
    scores = [runs[r][0] for r in sorted(runs)]
    median = statistics.median(scores) if scores else 0
    print(f"  seed {seed:2}: tries {tries}{'' if done else ' (unfinished)'}, median {median:g} of {len(scores)} runs")
    for r in sorted(runs):
        print(f"      run {r:2}: {runs[r][0]:4}  {runs[r][1]}")
print("best model: seed, best score in ten minutes")
reached = 0
for seed in range(1, 6):
    state = json.load(open(f"{work}/best-{seed}.json"))
    score = max(state.get("bestScore", 0), state.get("score", 0))
    reached += score >= 150
    print(f"  seed {seed}: {score}")
print(f"human took the tutorial once in {once} seeds of 10 (goal 9); best reached 150 in {reached} sessions of 5 (goal 4)")
sys.exit(0 if once >= 9 and reached >= 4 else 1)
PY

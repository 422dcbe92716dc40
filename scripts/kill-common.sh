# Shared by the kill tests, sourced with the scratch folder's name: a scratch folder ($work)
# removed on exit with any game still running ($game_pid), the game's own load of a save, and a
# session killed at a random moment. Needs $binary.
work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
game_pid=""
cleanup() {
  if [ -n "$game_pid" ]; then kill -KILL "$game_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
damaged='is not a dictionary|Information is Null|break decode'

# Loads the save file in DIR with the game itself, its state into $work/TAG.json; fails, saying
# why, on a bad exit or a damaged or rebuilt file.
load_save() {
  local dir=$1 tag=$2 status=0
  "$binary" --headless --frames 1 --data-dir "$dir" --state "$work/$tag.json" --log "$work/$tag.log" \
    >/dev/null 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then echo "load of $tag exited $status" >&2; return 1; fi
  if grep -Eq "$damaged" "$work/$tag.log"; then
    echo "load of $tag found a damaged save file:" >&2
    grep -E "$damaged" "$work/$tag.log" >&2
    return 1
  fi
}

# Fails, saying why, unless the save's coins and stars (COIN STAR) are what the game had earned
# at most two seconds of its clock before its last log line in LOG: the bank may lose no more.
# The game logs its counts as they change ("EARNED") and before each write ("SAVING").
earned_within_two_seconds() {
  python3 - "$@" <<'PY'
import re, sys
log, coin, star = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
states = [(float(t), int(c), int(s)) for c, s, t in
          re.findall(r"(?:EARNED|SAVING) coin (-?\d+) star (-?\d+) at ([0-9.]+)", open(log, errors="replace").read())]
if not states:
    sys.exit(0)
last = max(t for t, _, _ in states)
before = [x for x in states if x[0] < last - 2.0]
allowed = {(c, s) for t, c, s in states if t >= last - 2.0}
if before:
    allowed.add(max(before, key=lambda x: x[0])[1:])
if (coin, star) not in allowed:
    sys.exit("the save holds %d coins and %d stars; within two seconds of the kill the game had %s"
             % (coin, star, sorted(allowed)))
PY
}

# Runs the command in the background and kills it (SIGKILL, nothing flushed) 50 ms to 50 + SPREAD
# ms later; false when it had already ended.
kill_at_random() {
  local spread=$1 ended=0
  shift
  "$@" >/dev/null 2>&1 &
  game_pid=$!
  sleep "$(printf '0.%03d' $((50 + RANDOM % spread)))"
  kill -KILL "$game_pid" 2>/dev/null || ended=1
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
  return "$ended"
}

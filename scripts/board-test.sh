#!/usr/bin/env bash
# Starts skyvault-board on loopback with SQLite, then with a PostgreSQL this script starts itself
# (initdb in a temporary folder, pg_ctl on a unix socket), and runs scripts/board-check.py
# against each: a real headless session, forged scores, cut records, resends, bad input and a
# server killed while checking. Run as root, the server and PostgreSQL run as "nobody".
# Usage: scripts/board-test.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/release}")
board="$build/skyvault-board"
game="$build/skyvault"
pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[ -x "$board" ] && [ -x "$game" ] || { echo "board test: build $build first" >&2; exit 1; }
[ -n "$pg_bin" ] || { echo "board test: PostgreSQL is not installed (scripts/install-deps.sh)" >&2; exit 1; }

work=$(mktemp -d /tmp/skyvault-board-test.XXXXXX)
chmod 755 "$work"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(runuser -u nobody --)
  chown nobody "$work"
fi
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -d "$work/pg" ] && "${as_user[@]}" "$pg_bin/pg_ctl" -D "$work/pg" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

port_base=$((20000 + RANDOM % 20000))
server_pid=
start_server() {  # DB PORT LOG [OPTIONS...]
  local db=$1 port=$2 log=$3
  shift 3
  "${as_user[@]}" "$board" --listen "127.0.0.1:$port" --db "$db" --workers 2 --lease 2 "$@" >>"$log" 2>&1 &
  server_pid=$!
  pids+=("$server_pid")
  for _ in $(seq 100); do
    curl -sf "http://127.0.0.1:$port/v1/health" >/dev/null && return 0
    sleep 0.1
  done
  echo "board test: the server did not come up:" >&2
  cat "$log" >&2
  return 1
}

run_suite() {  # NAME DB
  local name=$1 db=$2 port=$((port_base++)) dir="$work/$1"
  mkdir -p "$dir/data" && chmod -R 777 "$dir"
  echo "== board suite on $name"
  start_server "$db" "$port" "$dir/server.log"
  echo "$server_pid" >"$dir/pid"
  # The restart of the kill case: SIGKILL mid-check, then a new server on the same store.
  cat >"$dir/restart.sh" <<RESTART
#!/usr/bin/env bash
set -e
kill -9 \$(pgrep -P \$(cat "$dir/pid") 2>/dev/null) \$(cat "$dir/pid") 2>/dev/null || true
sleep 0.2
${as_user[*]} "$board" --listen "127.0.0.1:$port" --db "$db" --workers 2 --lease 2 >>"$dir/server.log" 2>&1 &
echo \$! >"$dir/pid"
for _ in \$(seq 100); do curl -sf "http://127.0.0.1:$port/v1/health" >/dev/null && exit 0; sleep 0.1; done
exit 1
RESTART
  chmod +x "$dir/restart.sh"
  python3 scripts/board-check.py "http://127.0.0.1:$port" "$game" "$dir" "$dir/restart.sh" || {
    echo "board test: $name suite failed; server log:" >&2
    tail -40 "$dir/server.log" >&2
    return 1
  }
  # Stops cleanly on SIGTERM.
  local pid
  pid=$(cat "$dir/pid")
  pids+=("$pid")
  kill -TERM "$pid"
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then echo "board test: the server did not stop on SIGTERM" >&2; return 1; fi
  grep -q '^stopped$' "$dir/server.log" || { echo "board test: no clean stop in the log" >&2; return 1; }
  echo "ok   the server stops cleanly on SIGTERM"
}

run_rate_limit() {
  local port=$((port_base++)) log="$work/rate.log" codes=""
  start_server "sqlite:$work/rate.db" "$port" "$log" --rate 5
  for _ in $(seq 7); do codes+=$(curl -s -o /dev/null -w '%{http_code} ' "http://127.0.0.1:$port/v1/boards/normal"); done
  kill -TERM "$server_pid"
  case "$codes" in *429*) echo "ok   a flood from one address gets 429 ($codes)" ;; *)
    echo "board test: no rate limit: $codes" >&2; return 1 ;; esac
}

status=0
run_suite sqlite "sqlite:$work/sqlite/board.db" || status=1
run_rate_limit || status=1

"${as_user[@]}" "$pg_bin/initdb" -D "$work/pg" -U board --auth=trust >"$work/initdb.log" 2>&1 ||
  { echo "board test: initdb failed:" >&2; cat "$work/initdb.log" >&2; exit 1; }
mkdir -p "$work/socket" && { [ ${#as_user[@]} -eq 0 ] || chown nobody "$work/socket"; }
"${as_user[@]}" "$pg_bin/pg_ctl" -D "$work/pg" -l "$work/pg.log" -w \
  -o "-k $work/socket -c listen_addresses=''" start >/dev/null ||
  { echo "board test: PostgreSQL did not start:" >&2; cat "$work/pg.log" >&2; exit 1; }
run_suite postgresql "postgresql:///postgres?host=$work/socket&user=board" || status=1
exit "$status"

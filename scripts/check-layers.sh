#!/usr/bin/env bash
# Fails, naming each line, when an include between the top folders of src/ points up the layers:
#   platform 0 < common 1 < profile, data 2 < play, features, frontend, characters, guidance,
#   sharing 3 < app 4 < main.cpp, board (the online board's server, which replays runs with the game)
# Folders of one rank may include each other, but for profile and data, which stay apart.
# A new top folder of src/ must be given its rank here before it may include or be included.
# Usage: scripts/check-layers.sh
set -euo pipefail
cd "$(dirname "$0")/.."

report=$(grep -rn --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' src | awk '
BEGIN {
    split("platform:0 common:1 profile:2 data:2 play:3 features:3 frontend:3 characters:3 guidance:3 sharing:3 app:4 main.cpp:5 board:5", pairs, " ")
    for (i in pairs) { split(pairs[i], kv, ":"); rank[kv[1]] = kv[2] }
}
{
    # file:line:#include "path"
    split($0, parts, ":")
    file = parts[1]; line = parts[2]
    split(file, from, "/")
    fromTop = from[2]
    match($0, /"[^"]+"/)
    path = substr($0, RSTART + 1, RLENGTH - 2)
    if (index(path, "/") == 0) next  # beside the including file
    split(path, to, "/")
    toTop = to[1]
    if (toTop == fromTop) next
    if (!(fromTop in rank)) { printf "%s:%s: src/%s has no rank in scripts/check-layers.sh\n", file, line, fromTop; next }
    if (!(toTop in rank)) { printf "%s:%s: includes %s, outside the ranked folders of src/\n", file, line, path; next }
    if (rank[toTop] > rank[fromTop])
        printf "%s:%s: %s (rank %d) includes %s, a layer above (rank %d)\n", file, line, fromTop, rank[fromTop], path, rank[toTop]
    else if (rank[toTop] == rank[fromTop] && rank[toTop] == 2)
        printf "%s:%s: %s includes %s; profile and data stay apart\n", file, line, fromTop, path
}')

if [ -n "$report" ]; then
  echo "layer check: includes that point up or across:" >&2
  echo "$report" | sed 's/^/  /' >&2
  exit 1
fi
echo "layer check: every include of src/ points down"

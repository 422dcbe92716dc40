#!/usr/bin/env bash
# Fails, naming each line, when the includes of src/ break the ladder of layers, bottom to top:
#   0 platform
#   1 common
#   2 profile, data (they stay apart)
#   3 the play core: src/play/ but the conductor
#   4 the features: src/features/
#   5 the panels and screens: src/frontend/, src/characters/, src/guidance/, src/sharing/
#   6 the conductor: src/play/PlayLayer.h and its PlayLayer*.cpp, which runs the frame, calls the
#     features and opens the panels
#   7 app
#   8 main.cpp, board (the online board's server, which replays runs with the game)
# A file may include its own rank and those below. It also fails on a loop of files that runs across
# folders: a header and its sources count as one unit (Name.h, Name.cpp and NameMore.cpp beside it).
# A new top folder of src/ must be given its rank here before it may include or be included.
# Usage: scripts/check-layers.sh [ROOT]   (ROOT holds the src/ to check; the repository by default)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

python3 - <<'EOF'
import os
import re
import sys

RANKS = {"platform": 0, "common": 1, "profile": 2, "data": 2, "play": 3, "features": 4, "frontend": 5,
         "characters": 5, "guidance": 5, "sharing": 5, "app": 7, "main.cpp": 8, "board": 8}
CONDUCTOR = re.compile(r"^play/PlayLayer[A-Za-z]*\.(h|cpp)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')

files = []
for folder, _, names in os.walk("src"):
    files += [os.path.relpath(os.path.join(folder, n), "src") for n in names if n.endswith((".h", ".cpp"))]
files.sort()
known = set(files)
headers = {f[:-2] for f in files if f.endswith(".h")}


def top(path):
    return path.split("/")[0]


def rank(path):
    if CONDUCTOR.match(path):
        return 6
    return RANKS.get(top(path))


def unit(path):
    stem = path.rsplit(".", 1)[0]
    if stem in headers:
        return stem
    folder, name = os.path.split(stem)
    owners = [h for h in headers if os.path.dirname(h) == folder and name.startswith(os.path.basename(h))]
    return max(owners, key=len) if owners else stem


problems = []
edges = {}
for path in files:
    with open(os.path.join("src", path), errors="replace") as source:
        for number, line in enumerate(source, 1):
            found = INCLUDE.match(line)
            if not found:
                continue
            target = found.group(1)
            if "/" not in target:  # beside the including file
                target = os.path.join(os.path.dirname(path), target)
            if target in known:
                edges.setdefault(unit(path), set()).add(unit(target))
            if top(target) == top(path) and rank(target) == rank(path):
                continue
            where = f"src/{path}:{number}"
            if rank(path) is None:
                problems.append(f"{where}: src/{top(path)} has no rank in scripts/check-layers.sh")
            elif rank(target) is None:
                problems.append(f"{where}: includes {target}, outside the ranked folders of src/")
            elif rank(target) > rank(path):
                problems.append(f"{where}: {path} (rank {rank(path)}) includes {target}, a layer above (rank {rank(target)})")
            elif rank(target) == rank(path) == 2:
                problems.append(f"{where}: {top(path)} includes {target}; profile and data stay apart")

# Loops of units (Tarjan's strongly connected components, without recursion).
index, low, onStack, stack, loops = {}, {}, set(), [], []
counter = 0
for start in sorted({unit(f) for f in files}):
    if start in index:
        continue
    work = [(start, iter(sorted(edges.get(start, ()))))]
    index[start] = low[start] = counter
    counter += 1
    stack.append(start)
    onStack.add(start)
    while work:
        node, children = work[-1]
        child = next(children, None)
        if child is not None:
            if child not in index:
                index[child] = low[child] = counter
                counter += 1
                stack.append(child)
                onStack.add(child)
                work.append((child, iter(sorted(edges.get(child, ())))))
            elif child in onStack:
                low[node] = min(low[node], index[child])
            continue
        work.pop()
        if work:
            low[work[-1][0]] = min(low[work[-1][0]], low[node])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                onStack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len({top(m) for m in component}) > 1:
                loops.append(sorted(component))
for component in loops:
    problems.append(f"a loop of files across folders: {' '.join(component)}")

if problems:
    print("layer check: includes that break the ladder:", file=sys.stderr)
    for problem in problems:
        print("  " + problem, file=sys.stderr)
    sys.exit(1)
print("layer check: every include of src/ points down the ladder and no loop crosses a folder")
EOF

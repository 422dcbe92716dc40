#!/usr/bin/env bash
# Builds the release preset with its benchmarks, runs every program of bench/ and prints each
# benchmark's time with its counters, then measures the program itself: start-up to the first
# frame, and the real-time factor and peak memory of a ten-minute headless session of the
# built-in player with the monkey, once with no video recording and once recording through
# ffmpeg as the window does when it finds it (--record-video; the encoding is the host's work, so the
# session's goals are the game's: its speed without it, its own memory with and without it).
# Last, each figure is printed beside its goal: a logic frame
# within 1.3x of the bare physics step of the same bodies, a real-time factor above 200x,
# start-up under 100 ms, peak memory under 64 MiB.
# Usage: scripts/bench.sh [BUILD]   (default build/release; BENCH_FRAMES sets the session's
# frames, default 36000: ten minutes of play)
# Exits 1 when a benchmark program fails or reports an error, after printing everything else; a
# missed goal is printed as MISSED.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/release}
frames=${BENCH_FRAMES:-36000}
scripts/install-deps.sh
if [ "$build" = build/release ]; then
  cmake --preset release -DSKYVAULT_BENCH=ON >/dev/null
else
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DSKYVAULT_BENCH=ON -DSKYVAULT_TESTS=OFF >/dev/null
fi

programs=()
for source in bench/*.cpp; do programs+=("$(basename "$source" .cpp)"); done
cmake --build "$build" -j "$(nproc)" --target skyvault content_pack "${programs[@]}"

out="$build/bench-results"
mkdir -p "$out"
failed=()
for program in "${programs[@]}"; do
  rm -f "$out/$program.json"
  status=0
  "$build/bench/$program" --benchmark_format=json --benchmark_out="$out/$program.json" \
    --benchmark_out_format=json >/dev/null 2>"$out/$program.err" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "$program failed with exit $status (see $out/$program.err)" >&2
    failed+=("$program")
  fi
done

status=0
python3 - "$build/skyvault" "$frames" "$out" "${programs[@]}" <<'EOF' || status=$?
import json, os, resource, subprocess, sys, tempfile, time

binary, frames, out, programs = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4:]
faults = []
skip = {"name", "run_name", "run_type", "repetitions", "repetition_index", "threads", "iterations",
        "real_time", "cpu_time", "time_unit", "family_index", "per_family_instance_index",
        "aggregate_name", "aggregate_unit", "error_occurred", "error_message"}
results = {}

print("%-60s %14s  %s" % ("benchmark", "time", "counters"))
for program in programs:
    try:
        report = json.load(open(os.path.join(out, program + ".json")))
    except (OSError, ValueError):
        print("%-60s %14s" % (program, "no results"))
        faults.append(program + ": no results")
        continue
    for b in report.get("benchmarks", []):
        name = program + "/" + b["name"]
        if b.get("error_occurred"):
            print("%-60s %14s  %s" % (name, "ERROR", b.get("error_message", "")))
            faults.append(name + ": " + b.get("error_message", "error"))
            continue
        results[name] = b
        counters = "  ".join("%s=%.4g" % (k, v) for k, v in b.items()
                             if k not in skip and isinstance(v, (int, float)))
        print("%-60s %11.4g %-2s  %s" % (name, b["real_time"], b["time_unit"], counters))

def run(args):
    """Runs the program headless on a fresh data folder: wall seconds and peak memory in MiB."""
    with tempfile.TemporaryDirectory() as data:
        start = time.perf_counter()
        child = subprocess.Popen([binary, "--headless", "--data-dir", data] + args,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        _, err = child.communicate()
        wall = time.perf_counter() - start
        if child.returncode != 0:
            sys.exit("skyvault %s exited %d: %s" % (" ".join(args), child.returncode, err.strip()[-500:]))
        return wall

def peak_mib(args, env=None):
    """Runs the program headless on a fresh data folder: wall seconds, the game process's own peak
    memory and the peak of the whole tree with the video encoder the desktop host starts, in MiB."""
    with tempfile.TemporaryDirectory() as data:
        start = time.perf_counter()
        child = subprocess.Popen([binary, "--headless", "--data-dir", data] + args,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        # The kernel keeps the process's high-water mark; read it until the process is gone (the
        # figure of wait4 would be the largest of the game and its encoder child).
        own = 0
        while child.poll() is None:
            try:
                with open("/proc/%d/status" % child.pid) as status:
                    for line in status:
                        if line.startswith("VmHWM:"):
                            own = max(own, int(line.split()[1]))
            except OSError:
                pass
            time.sleep(0.02)
        wall = time.perf_counter() - start
        if child.returncode != 0:
            sys.exit("skyvault %s exited %d" % (" ".join(args), child.returncode))
        tree = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
        return wall, own / 1024, tree / 1024

run(["--frames", "1"])  # warm the file cache and make no first-run figure
startups = sorted(run(["--frames", "1"]) for _ in range(5))
session = ["--frames", str(frames), "--autoplay", "--monkey", "--autohost", "--seed", "1"]
# First the session as every headless run is, with no video recording: the game alone; then the
# same session asking for the recording the window offers.
wall_plain, peak_plain, _ = peak_mib(session)
wall, peak, peak_tree = peak_mib(session + ["--record-video"])

print()
print("start-up to the first frame (median of 5):     %.1f ms" % (startups[2] * 1000))
print("headless autoplay + monkey session, %d frames (%.1f min of play), no video recording: %.2f s, peak %.1f MiB"
      % (frames, frames / 3600, wall_plain, peak_plain))
print("the same session recording video through ffmpeg: %.2f s, game peak %.1f MiB, largest process with the"
      " encoder %.1f MiB" % (wall, peak, peak_tree))

# Each figure beside its goal.
def counter(name, key):
    b = results.get(name)
    return b.get(key) if b else None

def millis(name):
    b = results.get(name)
    if not b:
        return None
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
    return b["real_time"] * scale

goals = [
    ("logic frame of a busy climb, x the bare physics step",
     counter("logic_frame_bench/BM_LogicFrameAgainstBareStep/iterations:3000/manual_time", "vs_bare_step"), "<=", 1.3),
    ("logic frame of a flight with the whole coin pool out, x bare step",
     counter("logic_frame_bench/BM_FlightFrameAgainstBareStep/magnet:0/iterations:3000/manual_time", "vs_bare_step"),
     "<=", 1.3),
    ("logic frame of that flight with the magnet on, x bare step",
     counter("logic_frame_bench/BM_FlightFrameAgainstBareStep/magnet:1/iterations:3000/manual_time", "vs_bare_step"),
     "<=", 1.3),
    ("logic frame of a boss fight with every fireball out, x bare step",
     counter("logic_frame_bench/BM_BossFightAgainstBareStep/iterations:3000/manual_time", "vs_bare_step"), "<=", 1.3),
    ("headless real-time factor, autoplay (in process)",
     counter("run_realtime_bench/WholeRunFrames/monkey:0/iterations:20000", "real_time_factor"), ">", 200),
    ("headless real-time factor, autoplay + monkey (in process)",
     counter("run_realtime_bench/WholeRunFrames/monkey:1/iterations:20000", "real_time_factor"), ">", 200),
    ("headless real-time factor, the monkey session (program)", frames / 60 / wall_plain, ">", 200),
    ("start-up with every panel built, ms (in process)",
     millis("startup_bench/StartUpWithEveryPanel/iterations:20"), "<", 100),
    ("start-up to the first frame, ms (program)", startups[2] * 1000, "<", 100),
    ("peak memory of the monkey session, MiB", peak_plain, "<", 64),
    ("peak memory of the game in that session recording video, MiB", peak, "<", 64),
]
print()
print("%-68s %10s  %-8s %s" % ("figure", "value", "goal", "result"))
missed = 0
for label, value, sign, goal in goals:
    if value is None:
        print("%-68s %10s  %-8s %s" % (label, "-", sign + " " + str(goal), "no figure"))
        missed += 1
        continue
    met = {"<=": value <= goal, "<": value < goal, ">": value > goal}[sign]
    missed += 0 if met else 1
    print("%-68s %10.3g  %-8s %s" % (label, value, sign + " " + str(goal), "met" if met else "MISSED"))
print("goals: %d of %d met" % (len(goals) - missed, len(goals)))
if faults:
    sys.exit("benchmark faults:\n  " + "\n  ".join(faults))
EOF

if [ ${#failed[@]} -gt 0 ]; then
  echo "benchmarks failed: ${failed[*]}" >&2
  status=1
fi
exit "$status"

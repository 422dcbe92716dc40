#!/usr/bin/env bash
# Builds the release preset with its benchmarks, runs every program of bench/ and prints each
# benchmark's time with its counters (the "ratio" counters are the figures the goals speak of),
# then measures the program itself: start-up to the first frame, the headless real-time factor
# of an autoplay run and the peak memory of that run.
# Usage: scripts/bench.sh [BUILD]   (default build/release; BENCH_FRAMES sets the run's frames)
# Exits 1 when a benchmark program fails or reports an error, after printing everything else.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/release}
frames=${BENCH_FRAMES:-3600}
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

print("%-44s %14s  %s" % ("benchmark", "time", "counters"))
for program in programs:
    try:
        report = json.load(open(os.path.join(out, program + ".json")))
    except (OSError, ValueError):
        print("%-44s %14s" % (program, "no results"))
        faults.append(program + ": no results")
        continue
    for b in report.get("benchmarks", []):
        if b.get("error_occurred"):
            print("%-44s %14s  %s" % (program + "/" + b["name"], "ERROR", b.get("error_message", "")))
            faults.append(program + "/" + b["name"] + ": " + b.get("error_message", "error"))
            continue
        counters = "  ".join("%s=%.4g" % (k, v) for k, v in b.items()
                             if k not in skip and isinstance(v, (int, float)))
        print("%-44s %11.4g %-2s  %s" % (program + "/" + b["name"], b["real_time"], b["time_unit"], counters))

def run(args):
    with tempfile.TemporaryDirectory() as data:
        start = time.perf_counter()
        result = subprocess.run([binary, "--headless", "--data-dir", data] + args,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if result.returncode != 0:
            sys.exit("skyvault %s exited %d: %s" % (" ".join(args), result.returncode, result.stderr.strip()[-500:]))
        return time.perf_counter() - start

run(["--frames", "1"])  # warm the file cache and make no first-run figure
startups = sorted(run(["--frames", "1"]) for _ in range(5))
wall = run(["--frames", str(frames), "--autoplay", "--autohost", "--seed", "1"])
peak_kib = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss

print()
print("start-up to the first frame (median of 5):  %.1f ms" % (startups[2] * 1000))
print("headless autoplay run of %d frames:      %.2f s, real-time factor %.1fx" % (frames, wall, frames / 60 / wall))
print("peak memory of a run:                       %.1f MiB" % (peak_kib / 1024))
if faults:
    sys.exit("benchmark faults:\n  " + "\n  ".join(faults))
EOF

if [ ${#failed[@]} -gt 0 ]; then
  echo "benchmarks failed: ${failed[*]}" >&2
  status=1
fi
exit "$status"

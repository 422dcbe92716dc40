#!/usr/bin/env bash
# Runs every libFuzzer target (fuzz/*_fuzz.cpp) for SECONDS each, seeded from fuzz/corpus/<name>/,
# and prints each one's inputs run, inputs per second and coverage.
# Usage: scripts/fuzz.sh [SECONDS]   (default 60; the build folder can be set with FUZZ_BUILD)
# The seeds are never written: each target grows a working copy under the build folder. A crash
# leaves its input under <build>/fuzz-artifacts/<name>/ and makes the script exit 1.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || { echo "usage: scripts/fuzz.sh [SECONDS]" >&2; exit 2; }
build=${FUZZ_BUILD:-build/fuzz}

scripts/install-deps.sh
if [ "$build" = build/fuzz ]; then
  cmake --preset fuzz >/dev/null
else
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DCMAKE_CXX_COMPILER=clang++ \
    -DSKYVAULT_FUZZ=ON -DSKYVAULT_TESTS=OFF -DSKYVAULT_BENCH=OFF >/dev/null
fi

targets=()
for source in fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

failed=()
printf '%-24s %10s %8s %8s %8s %s\n' target runs per_s coverage corpus result
for target in "${targets[@]}"; do
  name=${target%_fuzz}
  work="$build/fuzz-corpus/$name"
  artifacts="$build/fuzz-artifacts/$name/"
  mkdir -p "$work" "$artifacts"
  seeds=()
  [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
  log="$build/fuzz-$name.log"
  status=0
  "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts" \
    "$work" "${seeds[@]}" >"$log" 2>&1 || status=$?
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo '?')
  files=$(find "$work" -type f | wc -l)
  if [ "$status" -eq 0 ]; then
    result=ok
  else
    result="FAILED (exit $status, see $log)"
    failed+=("$target")
  fi
  printf '%-24s %10s %8s %8s %8s %s\n' "$target" "$runs" "$rate" "$cov" "$files" "$result"
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]}; inputs under $build/fuzz-artifacts/" >&2
  exit 1
fi
echo "fuzzing: ${#targets[@]} targets, ${seconds} s each, no faults"

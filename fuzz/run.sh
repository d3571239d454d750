#!/usr/bin/env bash
# Runs the fuzz targets long, all at once (one process each), and prints for
# each the inputs run, the inputs per second, the coverage reached and the
# findings (inputs that crashed, leaked, broke a check or timed out), which
# are kept in <build>/fuzz/long-<target>/findings/. What a target learns
# stays in long-<target>/corpus/ for the next run.
#
#   fuzz/run.sh [target...]        every target with seeds, or those named
#   RUNS=n fuzz/run.sh ...         the same number of inputs for every target
#
# A finding becomes a regression: copy its input into regressions/<target>/
# (CTest replays them) and add a test with it where the fault is mended.
set -euo pipefail
cd "$(dirname "$0")/.."

# Inputs per target unless RUNS says otherwise.
declare -A DEFAULT_RUNS=(
  [devicereply]=1000000
  [paramfile]=100000
  [typedfields]=100000
  [replymatch]=10000000
  [chartmath]=1000000
  [chart]=20000
)

SANITIZE_DIR=${SANITIZE_DIR:-build-asan}
if (($# > 0)); then
  targets=("$@")
else
  targets=()
  for d in fuzz/seeds/*/; do targets+=("$(basename "$d")"); done
fi

cmake -S . -B "$SANITIZE_DIR" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DVM_FUZZ=ON >/dev/null
build_targets=()
for t in "${targets[@]}"; do build_targets+=(--target "fuzz_$t"); done
cmake --build "$SANITIZE_DIR" --parallel "$(nproc)" "${build_targets[@]}" >/dev/null
# shellcheck source=/dev/null
source "$SANITIZE_DIR/fuzz/environment.sh"

for t in "${targets[@]}"; do
  work="$SANITIZE_DIR/fuzz/long-$t"
  mkdir -p "$work/corpus" "$work/findings"
  runs=${RUNS:-${DEFAULT_RUNS[$t]:-100000}}
  echo "fuzz_$t: $runs inputs..."
  "$SANITIZE_DIR/fuzz/fuzz_$t" -runs="$runs" -max_len=4096 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$work/findings/" "$work/corpus" "fuzz/seeds/$t" >"$work/log" 2>&1 &
done
wait || true

status=0
printf '\n%-14s %10s %8s %10s %9s  %s\n' target inputs seconds inputs/s coverage findings
for t in "${targets[@]}"; do
  work="$SANITIZE_DIR/fuzz/long-$t"
  log="$work/log"
  units=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  seconds=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  findings=$(find "$work/findings" -type f | wc -l)
  printf '%-14s %10s %8s %10s %9s  %s\n' "$t" "${units:-?}" "${seconds:-stopped}" "${rate:-?}" "${cov:-?}" "$findings"
  if ((findings > 0)) || ! grep -q '^Done ' "$log"; then
    status=1
    grep -h -m1 -E 'FUZZ CHECK FAILED|ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|runtime error|ERROR: libFuzzer' "$log" | sed 's/^/    /' || true
    find "$work/findings" -type f | sed 's/^/    /'
  fi
done
exit $status

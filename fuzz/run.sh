#!/usr/bin/env bash
# Runs the fuzz targets long, all at once, and prints for each the inputs
# run, the inputs per second (wall clock), the coverage reached and the
# findings (inputs that crashed, leaked, broke a check or timed out), which
# are kept in <build>/fuzz/long-<target>/findings/. What a target learns
# stays in long-<target>/corpus/ for the next run.
#
#   fuzz/run.sh [target...]        every target, or those named
#   RUNS=n fuzz/run.sh ...         the same number of inputs for every target
#   JOBS=n fuzz/run.sh ...         n processes per target sharing its corpus,
#                                  the inputs split between them
#
# A finding becomes a regression: copy its input into regressions/<target>/
# (CTest replays them) and add a test with it where the fault is mended.
set -euo pipefail
cd "$(dirname "$0")/.."

# Inputs per target unless RUNS says otherwise.
declare -A DEFAULT_RUNS=(
  [devicereply]=1000000
  [panelreply]=20000
  [paramfile]=100000
  [typedfields]=100000
  [replymatch]=10000000
  [chartmath]=1000000
  [chart]=20000
)
JOBS=${JOBS:-1}

SANITIZE_DIR=${SANITIZE_DIR:-build-asan}
cmake -S . -B "$SANITIZE_DIR" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DVM_FUZZ=ON >/dev/null
# Every target's seeds and longest input, as fuzz/CMakeLists.txt lists them.
declare -A SEEDS MAX_LEN
while read -r name seeds max_len; do
  SEEDS[$name]=$seeds
  MAX_LEN[$name]=$max_len
done <"$SANITIZE_DIR/fuzz/targets.txt"
if (($# > 0)); then
  targets=("$@")
else
  mapfile -t targets < <(cut -d' ' -f1 "$SANITIZE_DIR/fuzz/targets.txt")
fi
build_targets=()
for t in "${targets[@]}"; do build_targets+=(--target "fuzz_$t"); done
cmake --build "$SANITIZE_DIR" --parallel "$(nproc)" "${build_targets[@]}" >/dev/null
# shellcheck source=/dev/null
source "$SANITIZE_DIR/fuzz/environment.sh"

# One target's workers; the wall time they took goes to <work>/seconds.
run_target() {
  local t=$1 work=$2 runs=$3
  local start end k
  start=$(date +%s.%N)
  for ((k = 1; k <= JOBS; k++)); do
    "$SANITIZE_DIR/fuzz/fuzz_$t" -runs=$(((runs + JOBS - 1) / JOBS)) -seed="$k" \
      -max_len="${MAX_LEN[$t]}" -timeout=10 -print_final_stats=1 -artifact_prefix="$work/findings/" \
      "$work/corpus" "fuzz/seeds/${SEEDS[$t]}" >"$work/log.$k" 2>&1 &
  done
  wait || true
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN {print b - a}' >"$work/seconds"
}

for t in "${targets[@]}"; do
  work="$SANITIZE_DIR/fuzz/long-$t"
  rm -f "$work"/log.* "$work/seconds"
  mkdir -p "$work/corpus" "$work/findings"
  runs=${RUNS:-${DEFAULT_RUNS[$t]:-100000}}
  echo "fuzz_$t: $runs inputs in $JOBS process(es)..."
  run_target "$t" "$work" "$runs" &
done
wait

status=0
printf '\n%-12s %10s %8s %9s %9s %9s\n' target inputs seconds inputs/s coverage findings
for t in "${targets[@]}"; do
  work="$SANITIZE_DIR/fuzz/long-$t"
  units=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work"/log.* | awk '{s += $1} END {print s + 0}')
  seconds=$(cat "$work/seconds")
  cov=$(grep -ho 'cov: [0-9]*' "$work"/log.* | cut -d' ' -f2 | sort -n | tail -1)
  findings=$(find "$work/findings" -type f | wc -l)
  printf '%-12s %10s %8.0f %9.0f %9s %9s\n' "$t" "$units" "$seconds" \
    "$(awk -v u="$units" -v s="$seconds" 'BEGIN {print u / s}')" "${cov:-?}" "$findings"
  if ((findings > 0)) || [[ $(grep -l '^Done ' "$work"/log.* | wc -l) -ne $JOBS ]]; then
    status=1
    grep -h -m1 -E 'FUZZ CHECK FAILED|ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|runtime error|ERROR: libFuzzer' \
      "$work"/log.* | sed 's/^/    /' || true
    find "$work/findings" -type f | sed 's/^/    /'
  fi
done
exit $status

#!/usr/bin/env bash
# Builds the benchmarks in Release (in a build folder of their own) and runs
# them all, then prints one table: every figure beside its baseline and the
# ratio of the two.
#
# Start-up is timed as whole processes: bench_startup (the program's own
# start-up, ended after the main window's first paint) and bench_bare (an
# empty window of the same size) run in pairs, in alternating order, and the
# table gives the medians of wall time, CPU time (user + system) and peak
# resident memory as the kernel reports them for each process (wait4, as
# /usr/bin/time does, but to the microsecond). Every other bench_* program
# prints its own figures beside its own baseline.
#
#   bench/run.sh                 # 30 pairs
#   RUNS=60 bench/run.sh         # more pairs on a busy machine
#   BENCH_BUILD_DIR=/tmp/b bench/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

RUNS=${RUNS:-30}
BUILD_DIR=${BENCH_BUILD_DIR:-$ROOT/build-bench}

command -v python3 >/dev/null || { echo "run.sh: python3 is needed to time the runs" >&2; exit 1; }

cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD_DIR" --target benchmarks --parallel "$(nproc)" >/dev/null

# A private folder: the single-instance socket and the settings file of the
# runs land here, so a running panel (or another run) cannot answer them.
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export TMPDIR=$WORK XDG_RUNTIME_DIR=$WORK QT_QPA_PLATFORM=offscreen LANG=C.UTF-8
BIN=$BUILD_DIR/bench
cd "$WORK"

# Every other benchmark: its figures ("figure|label|value|baseline|unit" lines)
# go into the table, anything else it prints follows the table as it is.
FIGURES=$WORK/figures
OTHER=$WORK/other
: >"$FIGURES"
: >"$OTHER"
for bench in "$BIN"/bench_*; do
  name=$(basename "$bench")
  case $name in bench_startup | bench_bare) continue ;; esac
  [[ -f $bench && -x $bench ]] || continue
  if ! "$bench" >"$WORK/$name.out" 2>"$WORK/$name.err"; then
    echo "run.sh: $name failed:" >&2
    cat "$WORK/$name.out" "$WORK/$name.err" >&2
    exit 1
  fi
  grep '^figure|' "$WORK/$name.out" >>"$FIGURES" || true
  if grep -qv '^figure|' "$WORK/$name.out"; then
    { echo; echo "$name:"; grep -v '^figure|' "$WORK/$name.out"; } >>"$OTHER"
  fi
done

python3 - "$BIN/bench_startup" "$BIN/bench_bare" "$RUNS" "$FIGURES" <<'PY'
import os, statistics, subprocess, sys, time

program, bare, runs, figures = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]

def run(path):
    start = time.perf_counter()
    proc = subprocess.Popen([path], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = (time.perf_counter() - start) * 1000.0
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        sys.exit(f"run.sh: {os.path.basename(path)} ended with {proc.returncode}")
    return wall, (usage.ru_utime + usage.ru_stime) * 1000.0, usage.ru_maxrss / 1024.0

for path in (program, bare):  # warm the page cache
    run(path)
samples = {program: [], bare: []}
for i in range(runs):
    pair = (program, bare) if i % 2 == 0 else (bare, program)
    for path in pair:
        samples[path].append(run(path))

def med(path, k):
    return statistics.median(s[k] for s in samples[path])

rows = []
for k, label in enumerate(("wall (ms)", "CPU, user + system (ms)", "peak memory (MiB)")):
    rows.append((f"start-up to first paint: {label}", med(program, k), med(bare, k)))
with open(figures) as f:
    for line in f:
        _, label, value, baseline, _unit = line.rstrip("\n").split("|")
        rows.append((label, float(value), float(baseline)))

print(f"Start-up: medians of {runs} paired runs; baseline: an empty 1100x666 QWidget.")
print("Other figures: their own baselines (connect: six messages at the 80 ms poll;")
print("chart: filling an image of the chart's size).")
print()
print("| figure | measured | baseline | ratio |")
print("|---|---:|---:|---:|")
for label, value, base in rows:
    ratio = f"{value / base:.2f}" if base else "-"
    print(f"| {label} | {value:.1f} | {base:.1f} | {ratio} |")
PY
cat "$OTHER"

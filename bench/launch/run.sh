#!/usr/bin/env bash
# Launch benchmark: how long ./run.sh takes, on an up-to-date build, before the game's
# process starts (its package check and its build with nothing to do). Prints the median
# and the slowest of RUNS calls, in milliseconds.
# Usage: bench/launch/run.sh [RUNS]     (default 15)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs="${1:-15}"
# Brings the build up to date first, so that the calls measured have nothing to build.
env -u DISPLAY -u WAYLAND_DISPLAY ./run.sh >/dev/null 2>&1 || true
times=$(xvfb-run -a bench/launch/time_to_exec.sh "$runs" | sort -g)
median=$(awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }' <<<"$times")
echo "./run.sh to the game's process, over $runs calls: median $median ms, slowest $(tail -n1 <<<"$times") ms"

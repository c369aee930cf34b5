#!/usr/bin/env bash
# Start-up benchmark: the game against sgt-fifteen, a native GTK 3 puzzle, started in
# turn on a virtual X screen of 1280x800 and of 2560x1440, each run with fresh settings
# and SDL's silent audio driver. Reports the medians of
#   - exec to the game's first painted board, and to sgt-fifteen's window mapped,
#   - the peak memory one second after that,
# and their ratios (game / puzzle).
# Usage: bench/startup/run.sh [RUNS]     (RUNS of each program per screen, default 15)
# Each run's own figures are kept in the folder BENCH_RESULTS names, when it is set.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs="${1:-15}"

bash bench/startup/setup.sh
source scripts/setup.sh
source scripts/build.sh
brelio_install_packages
brelio_build build brelio brelio_data startup_probe

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
for size in 1280x800 2560x1440; do
  xvfb-run -a -s "-screen 0 ${size}x24" bench/startup/interleave.sh "$runs" \
    "$PWD/build/program/brelio" "$PWD/build/bench/startup_probe" >"$results/$size"
done
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"
if [ -n "${BENCH_RESULTS:-}" ]; then mkdir -p "$BENCH_RESULTS" && cp "$results"/* "$BENCH_RESULTS"/; fi

# The median of the numbers on standard input.
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The figure KEY of every run of PROGRAM in FILE.
figures() { awk -v program="$1" -v key="$2" '$1 == program { for (i = 2; i <= NF; ++i) { split($i, kv, "="); if (kv[1] == key) print kv[2] } }' "$3"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

echo
echo "Medians over $runs interleaved runs of each program (times in ms from exec, memory in MB):"
printf '%-10s %13s %12s %19s %7s %10s %9s %7s\n' screen "game painted" "game mapped" "sgt-fifteen mapped" ratio \
  "game peak" "sgt peak" ratio
for size in 1280x800 2560x1440; do
  file="$results/$size"
  painted=$(figures game painted_ms "$file" | median)
  puzzle=$(figures puzzle mapped_ms "$file" | median)
  peak=$(figures game peak_kb "$file" | median)
  puzzlePeak=$(figures puzzle peak_kb "$file" | median)
  printf '%-10s %13.1f %12.1f %19.1f %7s %10.1f %9.1f %7s\n' "$size" "$painted" \
    "$(figures game mapped_ms "$file" | median)" "$puzzle" "$(ratio "$painted" "$puzzle")x" \
    "$(awk -v k="$peak" 'BEGIN { print k / 1024 }')" "$(awk -v k="$puzzlePeak" 'BEGIN { print k / 1024 }')" \
    "$(ratio "$peak" "$puzzlePeak")x"
done
echo
echo "CPU time until then (ms, medians): the program's main thread, and the X server meanwhile"
printf '%-10s %10s %12s %10s %12s\n' screen "game" "its server" "sgt" "its server"
for size in 1280x800 2560x1440; do
  file="$results/$size"
  printf '%-10s %10.1f %12.1f %10.1f %12.1f\n' "$size" "$(figures game cpu_ms "$file" | median)" \
    "$(figures game server_ms "$file" | median)" "$(figures puzzle cpu_ms "$file" | median)" \
    "$(figures puzzle server_ms "$file" | median)"
done

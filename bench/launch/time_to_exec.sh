#!/usr/bin/env bash
# Runs inside an X server: calls ./run.sh RUNS times and prints, one line a run, the
# milliseconds from the call to the moment its process became the game (run.sh ends by
# executing the game in its own process). The game is ended as soon as it has started.
# Usage: time_to_exec.sh RUNS
set -euo pipefail
runs="$1"
now_ns() { date +%s%N; }

for _ in $(seq 1 "$runs"); do
  folder=$(mktemp -d)
  start=$(now_ns)
  XDG_CONFIG_HOME="$folder/config" XDG_DATA_HOME="$folder/data" XDG_CACHE_HOME="$folder/cache" \
    SDL_AUDIODRIVER=dummy ./run.sh >/dev/null 2>&1 &
  pid=$!
  name=""
  while [ "$name" != brelio ] && [ -e /proc/"$pid" ]; do
    read -r name </proc/"$pid"/comm 2>/dev/null || name=""
  done
  started=$(now_ns)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$folder"
  if [ "$name" = brelio ]; then echo $(((started - start) / 1000000)); else echo "run.sh ended without starting the game" >&2; exit 1; fi
done

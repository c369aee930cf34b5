#!/usr/bin/env bash
# Runs inside one X server: the game and sgt-fifteen started in turn, RUNS times each,
# each with fresh settings folders, the order swapped every round. Prints one line a run:
#   <game|puzzle> mapped_ms=… painted_ms=… cpu_ms=… peak_kb=… server_ms=…
# where server_ms is the time the X server worked while the program started.
# Usage: interleave.sh RUNS GAME PROBE
set -euo pipefail
runs="$1"
game="$2"
probe="$3"
puzzle=/usr/games/sgt-fifteen

server=$(ps -eo pid=,args= | awk -v display="$DISPLAY" '$2 ~ /(^|\/)Xvfb$/ && $3 == display { print $1 }')
server_ns() {
  local total=0 run rest
  for task in /proc/"$server"/task/*/schedstat; do
    read -r run rest <"$task"
    total=$((total + run))
  done
  echo "$total"
}

one_run() {
  local name="$1" folder figures before
  folder=$(mktemp -d)
  local settings=(XDG_CONFIG_HOME="$folder/config" XDG_DATA_HOME="$folder/data" XDG_CACHE_HOME="$folder/cache"
                  SDL_AUDIODRIVER=dummy)
  before=$(server_ns)
  if [ "$name" = game ]; then
    figures=$(env "${settings[@]}" BRELIO_REPORT_FIRST_PAINT=1 "$probe" --wait paint -- "$game")
  else
    figures=$(env "${settings[@]}" "$probe" --wait map -- "$puzzle")
  fi
  rm -rf "$folder"
  echo "$name $figures server_ms=$((($(server_ns) - before) / 1000000))"
}

# One unrecorded start of each fills the file cache.
one_run game >/dev/null
one_run puzzle >/dev/null
for round in $(seq 1 "$runs"); do
  if [ $((round % 2)) -eq 1 ]; then one_run game; one_run puzzle; else one_run puzzle; one_run game; fi
done

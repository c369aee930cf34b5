#!/usr/bin/env bash
# Memory benchmark: plays every voice of each question file, then of all four in one
# run, through the game's sound layer on SDL's silent driver, and prints the memory
# before and after. The game's memory must stay flat however many voices it plays.
# Usage: bench/voices/run.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/setup.sh
source scripts/build.sh
brelio_install_packages
# The voices are made by the game's build.
brelio_build build brelio_data voice_memory_bench

for file in 1 2 3 4 all; do
  echo "== question file $file"
  SDL_AUDIODRIVER=dummy build/bench/voice_memory_bench "$PWD/build/program" "$file"
done

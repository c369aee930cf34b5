#!/usr/bin/env bash
# Configures (once) and builds the project in the given folder, Release by default.
# BRELIO_JOBS limits the parallel jobs (all processors by default).
brelio_build() {
  local folder="$1"
  if [ ! -f "$folder/CMakeCache.txt" ]; then
    cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=Release
  fi
  cmake --build "$folder" -j "${BRELIO_JOBS:-$(nproc)}"
}

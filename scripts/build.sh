#!/usr/bin/env bash
# Configures (once) and builds the project in the given folder, Release by default.
brelio_build() {
  local folder="$1"
  if [ ! -f "$folder/CMakeCache.txt" ]; then
    cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=Release
  fi
  cmake --build "$folder" -j "$(nproc)"
}

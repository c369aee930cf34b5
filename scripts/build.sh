#!/usr/bin/env bash
# Configures (once) and builds the project in the given folder, Release by default, with
# Ninja, which finds a build with nothing to do in a fraction of a second. Any further
# arguments name the targets to build; without them everything is built.
# BRELIO_JOBS limits the parallel jobs (Ninja takes all processors by default).
brelio_build() {
  local folder="$1"
  shift
  if [ -f "$folder/CMakeCache.txt" ] && [ ! -f "$folder/build.ninja" ]; then
    # CMake keeps a folder's generator for good: a folder configured with another one is
    # configured afresh, and built anew once.
    echo "The build folder $folder was made with another build tool: configuring it again for Ninja." >&2
    rm -rf "$folder/CMakeCache.txt" "$folder/CMakeFiles"
  fi
  if [ ! -f "$folder/build.ninja" ]; then
    cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release
  fi
  # Ninja itself, not through CMake: CMake's own start would be most of a build with
  # nothing to do.
  ninja -C "$folder" ${BRELIO_JOBS:+-j "$BRELIO_JOBS"} "$@"
}

#!/usr/bin/env bash
# Configures (once) and builds the project in the given folder, Release by default, with
# Ninja, which finds a build with nothing to do in a fraction of a second. Any further
# arguments name the targets to build; without them everything is built.
brelio_build() {
  local folder="$1"
  shift
  local generator=""
  if [ -f "$folder/CMakeCache.txt" ]; then
    generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$folder/CMakeCache.txt")
  fi
  if [ -n "$generator" ] && [ "$generator" != "Ninja" ]; then
    # CMake keeps a folder's generator for good: a folder configured with another one is
    # configured afresh, and built anew once.
    echo "The build folder $folder was made with $generator: configuring it again for Ninja." >&2
    rm -rf "$folder/CMakeCache.txt" "$folder/CMakeFiles"
    generator=""
  fi
  if [ -z "$generator" ]; then
    cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release
  fi
  # Ninja itself, not through CMake: CMake's own start would be most of a build with
  # nothing to do.
  ninja -C "$folder" -j "$(nproc)" "$@"
}

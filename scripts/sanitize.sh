#!/usr/bin/env bash
# Builds the game and all its tests with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-sanitize/ and runs every test there, the GUI tests included. Any report of
# either sanitizer fails the test that caused it.
#   scripts/sanitize.sh [--build-only | ctest arguments]
# BRELIO_JOBS limits the parallel jobs (all processors by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
source scripts/check_packages.sh
brelio_install_packages

folder=build-sanitize
jobs="${BRELIO_JOBS:-$(nproc)}"
sanitizers="-fsanitize=address,undefined"
if [ ! -f "$folder/CMakeCache.txt" ]; then
  cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=TRUE \
    -DCMAKE_CXX_FLAGS="$sanitizers -fno-sanitize-recover=all -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" -DCMAKE_SHARED_LINKER_FLAGS="$sanitizers" \
    -DCMAKE_MODULE_LINKER_FLAGS="$sanitizers"
fi
# The build runs the project's own tools (voices, sounds, manual), instrumented like the
# rest; what they leave allocated when they end is of no concern.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$folder" -j "$jobs"
[ "${1:-}" = "--build-only" ] && exit 0

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$folder"
ctest --output-on-failure -j "$jobs" "$@"

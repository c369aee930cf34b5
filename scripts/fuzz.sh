#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/) with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, and runs each for the given number of
# seconds (60 when not given; 0 only builds them), three at a time, starting from its
# checked-in seed corpus in fuzz/corpus/ (a folder per target, named without "_fuzzer").
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# New inputs that reach further are kept in build-fuzz/corpus/<target>/, the log of each
# run in build-fuzz/logs/, and an input that breaks a target in build-fuzz/findings/.
# Fails when any target found something. BRELIO_JOBS limits the build's parallel jobs,
# BRELIO_FUZZ_JOBS the targets run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
source scripts/setup.sh
source scripts/check_packages.sh
brelio_install_packages

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*_fuzzer.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
folder=build-fuzz
sanitizers="-fsanitize=address,undefined"
if [ ! -f "$folder/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=TRUE -DBRELIO_FUZZ=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $sanitizers -fno-sanitize-recover=all -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" > /dev/null
fi
cmake --build "$folder" -j "${BRELIO_JOBS:-$(nproc)}" --target "${targets[@]}"
[ "$seconds" -eq 0 ] && exit 0

source_dir="$PWD"
cd "$folder"
mkdir -p logs findings
export LSAN_OPTIONS="suppressions=$source_dir/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run_target() {
  local target="$1"
  mkdir -p "corpus/$target"
  "fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="findings/$target-" "corpus/$target" "$source_dir/fuzz/corpus/${target%_fuzzer}" \
    > "logs/$target.log" 2>&1
}

failed=()
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "${BRELIO_FUZZ_JOBS:-3}" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run_target "$target" &
  running=$((running + 1))
done
wait || true

printf '%-22s %12s %10s  %s\n' target executions seconds result
for target in "${targets[@]}"; do
  log="logs/$target.log"
  summary=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" || true)
  runs=$(echo "$summary" | awk '{print $2}')
  time=$(echo "$summary" | awk '{print $5}')
  if grep -q -e '^==[0-9]*==ERROR' -e 'runtime error:' -e 'broken:' -e 'deadly signal' -e 'Test unit written' "$log"; then
    failed+=("$target")
    result="FOUND: $(grep -o 'Test unit written to .*' "$log" | head -1)"
  else
    result="nothing found"
  fi
  printf '%-22s %12s %10s  %s\n' "$target" "${runs:-?}" "${time:-$seconds}" "$result"
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Findings in: ${failed[*]} (logs in $folder/logs/)" >&2
  exit 1
fi

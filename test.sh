#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests, and runs every test.
# Tests that need a display run under xvfb-run.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
source scripts/build.sh

brelio_install_packages
brelio_build build
cd build
ctest --output-on-failure -j "$(nproc)" "$@"

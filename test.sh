#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests, and runs every test.
# Tests that need a display run under xvfb-run.
set -euo pipefail
case "$0" in */*) cd "${0%/*}" ;; esac
source scripts/setup.sh
source scripts/build.sh

brelio_install_packages
brelio_build build
cd build
ctest --output-on-failure -j "$(nproc)" "$@"

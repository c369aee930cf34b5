#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and starts it.
set -euo pipefail
case "$0" in */*) cd "${0%/*}" ;; esac
source scripts/setup.sh
source scripts/build.sh

brelio_install_packages
brelio_build build

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: the game is built, but there is no display to show it on (DISPLAY is not set)." >&2
  echo "Start it from a desktop session, or under a virtual one: xvfb-run -a ./run.sh" >&2
  exit 1
fi
exec build/program/brelio "$@"

#!/usr/bin/env bash
# Installs what the start-up benchmark needs beyond the game's own packages: the GTK
# puzzle it is compared with, and the X server and tools it runs on.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/setup.sh
brelio_install_list sgt-puzzles xvfb xauth x11-utils libx11-dev

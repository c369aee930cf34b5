#!/usr/bin/env bash
# Plants one fault at a time in a copy of src/ (with the top CMakeLists.txt beside it) and
# expects include_graph.sh to refuse it, naming the place of the fault; the clean copy and
# a few allowed forms must pass.
# Usage: include_graph_selftest.sh [PROJECT_FOLDER]   (default: this script's project)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
project=$(cd "${1:-$here/../..}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

fresh_copy() {
  rm -rf "$work/copy" && mkdir "$work/copy" && cp -r "$project/src" "$project/CMakeLists.txt" "$work/copy/"
}

# Adds each LINE to the end of FILE (a file of src/, made when missing).
plant() {
  while [ $# -gt 0 ]; do
    [[ "$1" != */* ]] || mkdir -p "$work/copy/src/${1%/*}"
    printf '%s\n' "$2" >> "$work/copy/src/$1"
    shift 2
  done
}

run_check() { "$here/include_graph.sh" "$work/copy/src" > "$work/out" 2> "$work/err"; }

# expect_failure WHAT MESSAGE FILE LINE [FILE LINE]...: the check fails and one of its
# messages holds MESSAGE.
expect_failure() {
  local what=$1 message=$2
  shift 2
  fresh_copy
  plant "$@"
  if run_check; then
    echo "FAIL  $what: the check passed" ; failed=1
  elif ! grep -F "include check:" "$work/err" | grep -qF -- "$message"; then
    echo "FAIL  $what: no message names $message; the check said:"; sed 's/^/      /' "$work/err"; failed=1
  else
    echo "ok    $what is refused: $(grep -m1 -F -- "$message" "$work/err")"
  fi
}

# expect_pass WHAT FILE LINE [FILE LINE]...
expect_pass() {
  local what=$1
  shift
  fresh_copy
  plant "$@"
  if run_check; then
    echo "ok    $what passes"
  else
    echo "FAIL  $what: the check refused it:"; sed 's/^/      /' "$work/err"; failed=1
  fi
}

expect_pass "the tree as it is"
expect_pass "an include in angle brackets with spaces around the #" \
  game/planted.h '  #  include <platform/canvas.h>'
expect_pass "a relative include of the own folder from a subfolder" \
  tiles/planted/deep.h '#include "../tile_board.h"'
expect_pass "a relative include of a folder listed before" \
  board/planted.h '#include "../game/game_session.h"'
expect_pass "a bare name of a file beside the including one" \
  speech/planted.h '#include "utf8.h"'
expect_pass "a toolkit header in a window folder" \
  board/planted.h '#include <gtk/gtk.h>'

expect_failure "an upward include that makes no loop" "speech_request/planted.h:1" \
  speech_request/planted.h '#include "dialogs/dialog_placement.h"'
expect_failure "a loop written with a relative path" "platform/planted.h:1" \
  platform/planted.h '#include "../board/child_view.h"'
expect_failure "a loop written with angle brackets" "platform/planted.h:1" \
  platform/planted.h '#include <board/child_view.h>'
expect_failure "a cairo header in a rules folder" "tiles/planted.h:1" \
  tiles/planted.h '#include <cairo/cairo.h>'
expect_failure "a GTK header in a rules folder" "game/planted.h:1" \
  game/planted.h '#include <gtk/gtk.h>'
expect_failure "an upward include from a subfolder with spaces around the #" "game/planted/deep.h:1" \
  game/planted/deep.h ' #  include   "../../frame/main_frame.h"'
expect_failure "a toolkit header brought into a rules folder by a platform header" "tiles/planted.h:1" \
  platform/planted.h '#include <pango/pangocairo.h>' tiles/planted.h '#include "platform/planted.h"'
expect_failure "a game header in the speech module" "speech/planted.h:1" \
  speech/planted.h '#include "platform/canvas.h"'
expect_failure "a shared helper of the speech module that brings in a game header" "platform/utf8.h -> platform/canvas.h" \
  platform/utf8.h '#include "platform/canvas.h"'
expect_failure "a shared helper of the speech module that is not header-only" "platform/wave_image.cpp" \
  platform/wave_image.cpp '#include "platform/wave_image.h"'
expect_failure "an include that climbs out of src/" "platform/planted.h:1" \
  platform/planted.h '#include "../../CMakeLists.txt"'
expect_failure "an include through a macro" "model/planted.h:2" \
  model/planted.h '#define PLANTED_HEADER "model/settings.h"' model/planted.h '#include PLANTED_HEADER'
expect_failure "a folder missing from BRELIO_FOLDERS" "src/planted is not listed" \
  planted/planted.h '#include "platform/canvas.h"'

# The order comes from the top CMakeLists.txt: with platform moved to the end of
# BRELIO_FOLDERS, the folders that include it break the order.
fresh_copy
sed -i -E 's/^([[:space:]]+)platform (model .*)\)/\1\2 platform)/' "$work/copy/CMakeLists.txt"
if cmp -s "$project/CMakeLists.txt" "$work/copy/CMakeLists.txt"; then
  echo "FAIL  BRELIO_FOLDERS is no longer written as this test expects (\"  platform model ... )\")"; failed=1
elif run_check || ! grep -q "model includes only folders listed before it in BRELIO_FOLDERS, and platform comes after it" "$work/err"; then
  echo "FAIL  the check does not take the order from CMakeLists.txt:"; sed 's/^/      /' "$work/err"; failed=1
else
  echo "ok    the order is the one written in CMakeLists.txt"
fi

exit "$failed"

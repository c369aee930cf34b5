#!/bin/sh
# Starts the real program on the small screen it is given (xvfb-run's), under a window
# manager that draws a frame around windows, in each script, and checks that the window
# comes up inside the screen with the manager's frame around it, and that the toolkit
# complained of nothing on its standard error on the way.
set -eu
program="$1"
folder=$(mktemp -d)
pid=""
wm=""
trap 'kill $pid $wm 2>/dev/null || true; rm -rf "$folder"' EXIT
screen=$(xwininfo -root | sed -n 's/^ *-geometry \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
set -- $screen
screenWidth=$1
screenHeight=$2

openbox >"$folder/wm.log" 2>&1 &
wm=$!
for _ in $(seq 1 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done

failures=0
for script in 0 1; do
  rm -rf "$folder/config" "$folder/data"
  mkdir -p "$folder/config/Quillmere"
  printf '[Mydata]\ndata=1 1 %s 1 400 0 0 0 0 0 0 0 0 0\n' "$script" >"$folder/config/Quillmere/Brelio.ini"
  XDG_CONFIG_HOME="$folder/config" XDG_DATA_HOME="$folder/data" SDL_AUDIODRIVER=dummy NO_AT_BRIDGE=1 \
    "$program" 2>"$folder/stderr" &
  pid=$!
  window=""
  for _ in $(seq 1 100); do
    window=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "ぶれりお.*/\1/p' | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    echo "script $script: no main window appeared"
    exit 1
  fi
  # The window is placed again once the manager has framed it.
  sleep 2
  x=$(xwininfo -id "$window" | sed -n 's/^ *Absolute upper-left X: *//p')
  y=$(xwininfo -id "$window" | sed -n 's/^ *Absolute upper-left Y: *//p')
  width=$(xwininfo -id "$window" | sed -n 's/^ *Width: *//p')
  height=$(xwininfo -id "$window" | sed -n 's/^ *Height: *//p')
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ',')
  set -- ${extents:-0 0 0 0}
  left=$((x - $1))
  right=$((x + width + $2))
  top=$((y - $3))
  bottom=$((y + height + $4))
  if [ "$left" -lt 0 ] || [ "$top" -lt 0 ] || [ "$right" -gt "$screenWidth" ] || [ "$bottom" -gt "$screenHeight" ]; then
    echo "script $script: the framed window spans $left,$top to $right,$bottom on a screen of ${screenWidth}x$screenHeight"
    failures=$((failures + 1))
  fi
  kill "$pid"
  wait "$pid" || true
  pid=""
  if grep -E "CRITICAL|WARNING" "$folder/stderr"; then
    echo "script $script: the toolkit complained at start-up"
    failures=$((failures + 1))
  fi
done
exit $((failures > 0))

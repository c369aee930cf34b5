#!/bin/sh
# Ends the real program with each signal a logout or a `kill` sends, and checks that it
# ends as a window close does: status 0, and its settings written (the group that does not
# exist corrected, the place of the window added). A signal the program was started
# ignoring, as `nohup` leaves SIGHUP, stays ignored.
set -eu
program="$1"
folder=$(mktemp -d)
pid=""
trap 'kill -9 $pid 2>/dev/null || true; rm -rf "$folder"' EXIT
settings="$folder/config/Quillmere/Brelio.ini"
failures=0

# start [ENV OPTIONS]: starts the program with fresh folders, its signals as env sets them,
# and waits for its window.
start() {
  rm -rf "$folder/config" "$folder/data"
  mkdir -p "$folder/config/Quillmere"
  printf '[Mydata]\ndata=9 0 1 3 700 0 0 0 0 0 0 0 0 0\n' >"$settings"
  # A shell starts its background jobs with SIGINT ignored: env gives it back.
  XDG_CONFIG_HOME="$folder/config" XDG_DATA_HOME="$folder/data" SDL_AUDIODRIVER=dummy \
    env --default-signal=HUP,INT,TERM "$@" "$program" &
  pid=$!
  for _ in $(seq 1 100); do
    xwininfo -root -tree | grep -q "ぶれりお四字熟語 ; 問題集１" && return 0
    sleep 0.1
  done
  echo "no main window appeared"
  exit 1
}

# end SIGNAL: sends it; true when the program ended with status 0 within ten seconds.
end() {
  kill -s "$1" "$pid"
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  status=0
  if kill -0 "$pid" 2>/dev/null; then
    echo "$1: the program is still running"
    kill -9 "$pid"
    status=1
  fi
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq 0 ] || { echo "$1: the program ended with status $status"; return 1; }
}

written() {
  grep -q "^data=1 0 1 3 700 0 0 0 0 0 0 0 0 0$" "$settings" && grep -q "^Rect=" "$settings"
}

for signal in TERM INT HUP; do
  start
  if end "$signal"; then
    written || { echo "$signal: the settings were not written:"; cat "$settings"; failures=$((failures + 1)); }
  else
    failures=$((failures + 1))
  fi
done

start --ignore-signal=HUP
kill -s HUP "$pid"
sleep 1
if kill -0 "$pid" 2>/dev/null; then
  end TERM && written || failures=$((failures + 1))
else
  echo "HUP ended a program that was started ignoring it"
  failures=$((failures + 1))
fi
exit $((failures > 0))

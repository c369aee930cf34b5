#!/bin/sh
# Starts the real program with empty settings (or with the settings file given as the
# second argument) on the display it is given and checks that its main window comes up
# titled with the game and the resumed set, and stays up.
set -eu
program="$1"
folder=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$folder"' EXIT
if [ $# -ge 2 ]; then
  mkdir -p "$folder/config/Quillmere"
  cp "$2" "$folder/config/Quillmere/Brelio.ini"
fi
XDG_CONFIG_HOME="$folder/config" XDG_DATA_HOME="$folder/data" SDL_AUDIODRIVER=dummy "$program" &
pid=$!
for _ in $(seq 1 100); do
  if xwininfo -root -tree | grep -q "ぶれりお四字熟語 ; 問題集１"; then
    sleep 1
    kill -0 "$pid" || { echo "the program ended by itself"; exit 1; }
    test -d "$folder/data/Quillmere" || { echo "no data folder was made"; exit 1; }
    exit 0
  fi
  kill -0 "$pid" 2>/dev/null || { echo "the program ended before showing its window"; exit 1; }
  sleep 0.1
done
echo "no main window appeared"
exit 1

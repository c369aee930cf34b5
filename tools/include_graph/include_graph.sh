#!/usr/bin/env bash
# Prints which folders of src/ include which (from the #include "folder/..." lines) and
# fails when a folder can reach itself again through them: every arrow must point down.
# Usage: include_graph.sh [SOURCE_FOLDER]   (default: the src folder beside this script's project)
set -euo pipefail
src="${1:-$(cd "$(dirname "$0")/../../src" && pwd)}"
cd "$src"

folders=$(find . -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)
edges=$(
  for from in $folders; do
    grep -rhoE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"/]+/' "$from" --include='*.h' --include='*.cpp' 2>/dev/null |
      sed -E 's/.*"([^"/]+)\/$/\1/' | sort -u |
      while read -r to; do
        if [ "$to" != "$from" ] && [ -d "$to" ]; then echo "$from $to"; fi
      done || true
  done
)

echo "Folder includes (from -> to):"
for from in $folders; do
  targets=$(echo "$edges" | awk -v f="$from" '$1 == f { print $2 }' | tr '\n' ' ')
  printf '  %-10s -> %s\n' "$from" "${targets:-(nothing)}"
done

# Transitive closure over the few folders; a folder that reaches itself is a loop.
echo "$edges" | awk -v list="$folders" '
  BEGIN { n = split(list, name, /[[:space:]]+/) }
  NF == 2 { reach[$1, $2] = 1 }
  END {
    for (k = 1; k <= n; k++) for (i = 1; i <= n; i++) if (reach[name[i], name[k]])
      for (j = 1; j <= n; j++) if (reach[name[k], name[j]]) reach[name[i], name[j]] = 1
    bad = 0
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++)
      if (reach[name[i], name[j]] && reach[name[j], name[i]]) {
        print "include loop: " name[i] " and " name[j] " reach each other" > "/dev/stderr"; bad = 1
      }
    if (bad) exit 1
    print "No folder includes a folder that includes it back."
  }'

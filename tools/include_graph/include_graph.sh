#!/usr/bin/env bash
# Checks every #include of src/ against the folder order that the top CMakeLists.txt
# writes once, in BRELIO_FOLDERS, lowest first:
#  - a folder includes its own files and only folders listed before it (so no two
#    folders include each other);
#  - a folder that builds a module of its own (a MODULE library, loaded at run time and
#    linking none of the game's code) includes only its own files and the header-only
#    helpers of platform named below;
#  - the folders of brelio_rules include no toolkit header, nor a header that brings one in.
# Every form counts: "folder/x.h", "../folder/x.h" (resolved against the including file's
# folder), <folder/x.h>, and spaces around the "#". Prints which folders include which,
# and for every include that breaks a rule the file, the line, what it includes and why.
# Usage: include_graph.sh [SOURCE_FOLDER]   (default: the src folder beside this script's
# project; the project's CMakeLists.txt is read from beside SOURCE_FOLDER)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "${1:-$here/../../src}" && pwd)
top="$src/../CMakeLists.txt"

# What the speech module shares with the game: code it compiles itself from these headers,
# since it links nothing of the game. Kept here, the one place that needs the list.
module_helpers="platform/file_descriptor.h platform/utf8.h platform/wave_image.h"

# The toolkits the windows, the platform services and the speech module are built on
# (GLib's GObject and GIO, and the C++ wrappers, begin with the same names).
toolkit='^(wx|gtk|gdk|glib|gobject|gio|cairo|pango|sdl|openssl|mecab)'

bad=0
fault() { echo "include check: $*" >&2; bad=1; }

[ -f "$top" ] || { echo "include check: no CMakeLists.txt beside $src" >&2; exit 1; }
cd "$src"

# From the CMake files: the folder order, the folders whose sources go into brelio_rules,
# and the folders that build a module of their own.
{ read -r folders; read -r rules; read -r modules; } < <(
  awk -v top="$top" '
    { sub(/#.*/, ""); text[FILENAME] = text[FILENAME] " " $0 }
    END {
      if (match(text[top], /[ \t(]set[ \t]*\([ \t]*BRELIO_FOLDERS[ \t][^)]*\)/)) {
        list = substr(text[top], RSTART, RLENGTH)
        sub(/^.*BRELIO_FOLDERS[ \t]+/, "", list); sub(/[ \t]*\)$/, "", list)
      }
      count = split(list, folder, /[ \t]+/)
      for (i = 1; i <= count; i++) {
        own = text[folder[i] "/CMakeLists.txt"]
        if (own ~ /target_sources[ \t]*\([ \t]*brelio_rules[ \t]/) rules = rules " " folder[i]
        if (own ~ /add_library[ \t]*\([^)]*[ \t]MODULE[ \t)]/) modules = modules " " folder[i]
        folders = folders " " folder[i]
      }
      print folders; print rules; print modules
    }' "$top" */CMakeLists.txt)
[ -n "$folders" ] || { echo "include check: $top sets no BRELIO_FOLDERS" >&2; exit 1; }

declare -A listed=()
for folder in $folders; do
  [ -z "${listed[$folder]:-}" ] || fault "$folder is listed more than once in BRELIO_FOLDERS"
  listed[$folder]=1
  [ -d "$folder" ] || fault "$folder is listed in BRELIO_FOLDERS but is no folder of src/"
done
dirs=""
for dir in */; do
  dir=${dir%/}
  [ -d "$dir" ] || continue
  dirs+=" $dir"
  [ -n "${listed[$dir]:-}" ] || fault "src/$dir is not listed in BRELIO_FOLDERS, so it has no place in the folder order"
done
[ -n "$rules" ] || fault "no folder adds its sources to brelio_rules, so the rules folders cannot be told"

source_endings=(-name '*.h' -o -name '*.hh' -o -name '*.hpp' -o -name '*.hxx' -o -name '*.inc' -o -name '*.ipp'
                -o -name '*.c' -o -name '*.cc' -o -name '*.cpp' -o -name '*.cxx')
mapfile -t source_files < <(find . -mindepth 1 -type f \( "${source_endings[@]}" \) -printf '%P\n' | sort)
for file in "${source_files[@]}"; do
  [[ "$file" == */* ]] || fault "src/$file lies in no folder of src/, so it has no place in the folder order"
done

echo "Rules folders (brelio_rules): $rules; modules of their own: ${modules:-none}"
# The rules themselves, over the list of every file of the tree and then the sources.
find . -type f -printf '%P\n' |
  awk -v folders="$folders" -v dirs="$dirs" -v rules="${rules# }" -v modules="${modules# }" \
      -v helpers="$module_helpers" -v toolkit="$toolkit" \
      -f "$here/include_graph.awk" - "${source_files[@]}" || bad=1
exit "$bad"

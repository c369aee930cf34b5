# The rules of include_graph.sh over the files of src/ (run from inside src/).
# Input: first the list of every file of the tree (one relative path a line), then the
# source files themselves. Variables from the script:
#   folders  the folders in the order of BRELIO_FOLDERS, lowest first
#   dirs     the folders that exist in src/, listed or not
#   rules    the folders whose sources make up brelio_rules
#   modules  the folders that build a module of their own, loaded at run time
#   helpers  the header-only files of platform that such a module may include
#   toolkit  a regular expression for the names of the toolkits' headers (lower-cased)
# Prints the folder graph on the standard output and every broken rule on the standard
# error; exits 1 when a rule is broken.

BEGIN {
  folderCount = split(folders, order, " ")
  for (i = 1; i <= folderCount; i++) rank[order[i]] = i
  split(dirs, list, " ");    for (i in list) isDir[list[i]] = 1
  split(rules, list, " ");   for (i in list) isRules[list[i]] = 1
  split(modules, list, " "); for (i in list) isModule[list[i]] = 1
  split(helpers, list, " "); for (i in list) isHelper[list[i]] = 1
  OUTSIDE = "\001"
  includes = 0
  bad = 0
}

NR == FNR { exists[$0] = 1; next }

FNR == 1 { pending = "" }

{
  line = pending $0
  # A line ending in a backslash goes on in the next one, for the preprocessor too.
  if (line ~ /\\$/) { pending = substr(line, 1, length(line) - 1); next }
  pending = ""
}

line ~ /^[ \t]*#[ \t]*include(_next)?([^A-Za-z0-9_]|$)/ {
  rest = line
  sub(/^[ \t]*#[ \t]*include(_next)?[ \t]*/, "", rest)
  n = ++includes
  incFrom[n] = FILENAME; incLine[n] = FNR
  if (match(rest, /^"[^"]*"/) || match(rest, /^<[^>]*>/)) {
    incForm[n] = substr(rest, 1, RLENGTH)
    incName[n] = substr(rest, 2, RLENGTH - 2)
    incTarget[n] = resolve(FILENAME, substr(rest, 1, 1), incName[n])
  } else {
    # A macro, or a name cut by a stray character: the check cannot tell what it brings in.
    incForm[n] = rest; incName[n] = ""; incTarget[n] = ""
  }
  if (incTarget[n] == "" && incName[n] != "" && tolower(incName[n]) ~ toolkit && !(FILENAME in toolkitInclude))
    toolkitInclude[FILENAME] = incForm[n]
  if (incTarget[n] != "" && incTarget[n] != OUTSIDE) {
    outgoing[FILENAME] = outgoing[FILENAME] " " n
    from = folderOf(FILENAME); to = folderOf(incTarget[n])
    if (from != to) folderEdge[from, to] = 1
  }
}

END {
  print "Folder includes (from -> to), in the order of BRELIO_FOLDERS:"
  for (i = 1; i <= folderCount; i++) {
    targets = ""
    for (j = 1; j <= folderCount; j++) if ((order[i], order[j]) in folderEdge) targets = targets " " order[j]
    printf "  %-14s ->%s\n", order[i], (targets == "" ? " (nothing)" : targets)
  }

  for (n = 1; n <= includes; n++) check(n)

  split("cpp cc cxx c", sourceEnding, " ")
  for (h in isHelper) {
    if (!(h in exists)) fault(h " is named as a helper that a module may include, but there is no such file")
    stem = h; sub(/\.[^.\/]*$/, "", stem)
    for (e in sourceEnding)
      if ((stem "." sourceEnding[e]) in exists)
        fault(h " is named as a helper that a module may include, but it is not header-only: " \
          stem "." sourceEnding[e] " is compiled into the game, which no module links")
  }

  if (bad) exit 1
  print "Every include keeps to the order of BRELIO_FOLDERS; the modules include only their own files"
  print "and the shared helpers; the rules folders include no toolkit header."
}

function check(n,    file, from, target, to, reached) {
  file = incFrom[n]; from = folderOf(file); target = incTarget[n]
  # A file outside the listed folders has no place in the order; the script reports its folder.
  if (!(from in rank)) return
  if (incName[n] == "") {
    fault(where(n) ", which names no file: the check cannot follow it; write the header's name out")
    return
  }
  if (target == OUTSIDE) {
    fault(where(n) ", which climbs out of src/: a folder includes only files of src/ and the system's headers")
    return
  }
  if (target == "") {
    if (from in isRules && tolower(incName[n]) ~ toolkit)
      fault(where(n) ", a toolkit header, in " from ", a folder of brelio_rules: the rules see only the standard library and the interfaces of src/platform")
    return
  }
  to = folderOf(target)
  if (to == from) return
  if (from in isModule) {
    if (!(target in isHelper))
      fault(where(n) ": " from " is a module of its own, loaded at run time and linking none of the game's code; it includes only its own files and the header-only helpers " helpers)
    else if ((reached = reachOutside(target)) != "")
      fault(where(n) ", which brings in " reached ": " from " is a module of its own; it includes only its own files and the header-only helpers " helpers)
    return
  }
  if (!(to in rank)) {
    fault(where(n) ", " (to == "" ? "a file in no folder of src/" : "in " to ", which is not listed in BRELIO_FOLDERS") ": it has no place in the folder order")
    return
  }
  if (rank[to] > rank[from]) {
    fault(where(n) ": " from " includes only folders listed before it in BRELIO_FOLDERS, and " to " comes after it" \
      (((to, from) in folderEdge) ? " (" to " includes " from ": a loop)" : ""))
    return
  }
  if (from in isRules && !(to in isRules) && (reached = reachToolkit(target)) != "")
    fault(where(n) ", which brings in " reached ": the rules see only the standard library and the interfaces of src/platform")
}

# The chain of includes from a file to the first toolkit header it brings in; "" when none.
function reachToolkit(file) { generation++; return walk(file, "toolkit") }

# The chain of includes from a shared helper to the first file it brings in that is not
# one of the shared helpers; "" when none.
function reachOutside(file) { generation++; return walk(file, "helpers") }

function walk(file, what,    count, ids, k, n, found) {
  if (seen[file] == generation) return ""
  seen[file] = generation
  if (what == "toolkit" && file in toolkitInclude) return file " -> " toolkitInclude[file]
  count = split(outgoing[file], ids, " ")
  for (k = 1; k <= count; k++) {
    n = ids[k]
    if (what == "helpers" && !(incTarget[n] in isHelper)) return file " -> " incTarget[n]
    found = walk(incTarget[n], what)
    if (found != "") return file " -> " found
  }
  return ""
}

# The file of the tree that an include names: "" for a header of the system, OUTSIDE for
# a path that climbs out of src/. A quoted name is looked for beside the including file
# first, then, like a name in angle brackets, in src/, which is on the include path.
function resolve(file, quote, name,    dir, here, top) {
  dir = file; if (!sub(/\/[^\/]*$/, "", dir)) dir = ""
  if (quote == "\"") {
    here = normalize(dir == "" ? name : dir "/" name)
    if (here != OUTSIDE && (here in exists)) return here
    # A file that is not there still belongs to the tree when its path says so.
    if (name ~ /^\.\.?\//) return here
  }
  top = normalize(name)
  if (top == OUTSIDE || (top in exists)) return top
  if (folderOf(top) in rank || folderOf(top) in isDir) return top
  return ""
}

# The path with its "." and ".." steps taken; OUTSIDE when it climbs above src/.
function normalize(path,    count, parts, k, depth, result) {
  count = split(path, parts, "/")
  depth = 0
  for (k = 1; k <= count; k++) {
    if (parts[k] == "" || parts[k] == ".") continue
    if (parts[k] != "..") stack[++depth] = parts[k]
    else if (depth-- == 0) return OUTSIDE
  }
  result = ""
  for (k = 1; k <= depth; k++) result = result (k > 1 ? "/" : "") stack[k]
  return result
}

function folderOf(path) { return index(path, "/") ? substr(path, 1, index(path, "/") - 1) : "" }

# The file, the line and the include as written, with the file it names when that reads otherwise.
function where(n) {
  return incFrom[n] ":" incLine[n] " includes " incForm[n] \
    ((incTarget[n] != "" && incTarget[n] != OUTSIDE && incTarget[n] != incName[n]) ? " (" incTarget[n] ")" : "")
}

function fault(message) {
  print "include check: " message > "/dev/stderr"
  bad = 1
}

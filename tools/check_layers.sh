#!/usr/bin/env bash
# Checks the include graph of src/ (or of the source tree given): arrows point down only, and no
# modules include each other in a circle. Exits non-zero, naming the includes at fault; otherwise
# prints nothing.
#
# Layers, lowest first; a file may include its own layer and the ones below it:
#   engine < shared < persistence (the save format and the owners' binding) < the game folders, each
#   above the one before it: settings < economy (the model) < combat < town < runs < meta < savegame
#   < scenes < platform < app < main.cpp
# A module is a header with the source file of the same name; a source file without a header of its
# own belongs to the module of the first project header it includes. Module A depends on module B
# when a file of A includes a header of B, and these dependencies may not form a circle. The world
# and the components it drives (object, ui, animator, audio, presentation, physics) count as one
# module: the world calls each component and each component finds its world. Every other engine
# file (the logs, the files and their writer, the services, number formatting) is a module of its own.
#
# One world is one game, so the game folders keep no class-wide or file-wide variable either: a
# `static` that is neither const nor constexpr fails too (single instances live in the world).
set -euo pipefail
cd "${1:-$(dirname "$0")/../src}"

files=$(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)

statics=$(for d in settings economy combat town runs meta savegame scenes shared; do
  [ -d "$d" ] && grep -rnE '^[[:space:]]*static[[:space:]]' "$d" || true
done | grep -vE 'static[[:space:]]+(inline[[:space:]]+)?(constexpr|const)\b' | grep -v '(' || true)
if [ -n "$statics" ]; then
  printf 'mutable static state in the game folders (it belongs in the world):\n%s\n' "$statics" >&2
  staticsFailed=1
fi

# "file included" for every project include.
edges=$(for f in $files; do
  sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$f" | while read -r inc; do
    [ -f "$inc" ] && printf '%s %s\n' "$f" "$inc"
  done
done)

printf '%s\n' "$edges" | awk -v files="$files" '
function layer(p) {
    if (p ~ /^engine\//) return 0
    if (p ~ /^shared\//) return 1
    if (p ~ /^persistence\//) return 2
    if (p ~ /^settings\//) return 3
    if (p ~ /^economy\//) return 4
    if (p ~ /^combat\//) return 5
    if (p ~ /^town\//) return 6
    if (p ~ /^runs\//) return 7
    if (p ~ /^meta\//) return 8
    if (p ~ /^savegame\//) return 9
    if (p ~ /^scenes\//) return 10
    if (p ~ /^platform\//) return 11
    if (p ~ /^app\//) return 12
    return 13
}
function stem(p) { sub(/\.(h|cpp)$/, "", p); return p }
function module(p,    s) {
    if (p ~ /^engine\/(world|object|ui|animator|audio|presentation|physics)\.(h|cpp)$/) return "engine/world"
    s = stem(p)
    if (p ~ /\.h$/ || (s ".h") in isFile) return s
    if (p in firstInclude) return module(firstInclude[p])
    return s
}
function visit(v,    i, w) {
    index_[v] = low[v] = counter++
    stack[++top] = v; onStack[v] = 1
    for (i = 1; i <= outCount[v]; i++) {
        w = out[v, i]
        if (!(w in index_)) { visit(w); if (low[w] < low[v]) low[v] = low[w] }
        else if (onStack[w] && index_[w] < low[v]) low[v] = index_[w]
    }
    if (low[v] == index_[v]) {
        n = 0
        do { w = stack[top--]; onStack[w] = 0; members[++n] = w } while (w != v)
        if (n > 1) {
            failed = 1
            print "include circle between modules:" > "/dev/stderr"
            for (i = 1; i <= n; i++) inCircle[members[i]] = 1
            for (i = 1; i <= n; i++)
                for (k = 1; k <= outCount[members[i]]; k++) {
                    w = out[members[i], k]
                    if (inCircle[w]) print "  " members[i] " -> " w " (" why[members[i], w] ")" > "/dev/stderr"
                }
            for (i = 1; i <= n; i++) inCircle[members[i]] = 0
        }
    }
}
BEGIN { nf = split(files, all, "\n"); for (i = 1; i <= nf; i++) isFile[all[i]] = 1 }
NF == 2 {
    from = $1; to = $2
    if (!(from in firstInclude)) firstInclude[from] = to
    edgeFrom[++ne] = from; edgeTo[ne] = to
    if (layer(from) < layer(to)) {
        print "include points up: " from " includes " to > "/dev/stderr"
        failed = 1
    }
}
END {
    for (i = 1; i <= ne; i++) {
        a = module(edgeFrom[i]); b = module(edgeTo[i])
        if (a == b) continue
        if (!((a, b) in seen)) { seen[a, b] = 1; out[a, ++outCount[a]] = b; nodes[a] = 1; nodes[b] = 1 }
        # the files of a that include b, shown with a circle
        if (!((a, b) in why)) why[a, b] = edgeFrom[i]
        else if (index(" " why[a, b] " ", " " edgeFrom[i] " ") == 0) why[a, b] = why[a, b] " " edgeFrom[i]
    }
    counter = 0; top = 0
    for (v in nodes) if (!(v in index_)) visit(v)
    exit failed
}' && exit "${staticsFailed:-0}"

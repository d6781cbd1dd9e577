#!/usr/bin/env bash
# Starts an installed viewer without a display on a PGN file, as a file manager does,
# and checks that it loaded its board control plugin from its own folder, read the
# file and still runs a moment later; then ends it.
#
#   smoke_start.sh PROGRAM FILE
set -euo pipefail
program=$1
file=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "smoke start of $program: $*" >&2
    grep -v ENOENT "$work/trace" | tail -20 >&2 || true
    exit 1
}

# The settings of this run go to a folder of its own.
export QT_QPA_PLATFORM=offscreen HOME=$work XDG_CONFIG_HOME=$work/config
strace -f -qq -e trace=openat -o "$work/trace" "$program" "$file" >"$work/output" 2>&1 &
tracer=$!
opened() { grep -F "\"$1\"" "$work/trace" 2>/dev/null | grep -qE '\) = [0-9]+$'; }
for _ in $(seq 150); do
    opened "$file" && break
    kill -0 "$tracer" 2>/dev/null || break
    sleep 0.2
done
sleep 1
# Each line of the trace starts with the process id; the program's comes first.
pid=$(head -n 1 "$work/trace" | cut -d ' ' -f 1)
kill -0 "$pid" 2>/dev/null || { cat "$work/output" >&2; fail "ended by itself"; }
# Opening the plugin is not loading it: the plugin loader reads the metadata of a
# plugin that then fails to load. A loaded plugin stays mapped into the program.
folder=$(dirname "$(realpath "$program")")
grep -qF "$folder/libtolvar.so" "/proc/$pid/maps" && loaded=yes || loaded=no
kill "$pid"
wait "$tracer" || true

[ "$loaded" = yes ] || { cat "$work/output" >&2; fail "did not load $folder/libtolvar.so"; }
opened "$file" || fail "did not read $file"
echo "smoke start of $program $file: plugin loaded, file read, running"

#!/usr/bin/env bash
# Starts each program from a folder holding a decoy under the name of every library it needs, and
# fails if the dynamic loader looks for a library there or by a path relative to that folder.
# Usage: library_search_test.sh DECOY_LIBRARY PROGRAM...
set -euo pipefail

decoy=$(realpath "$1")
shift
programs=()
for program in "$@"; do
    programs+=("$(realpath "$program")")
done
set -- "${programs[@]}"
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

decoys=$(mktemp -d)
trap 'rm -rf "$decoys"' EXIT

for program in "$@"; do
    [ -x "$program" ] || { echo "not a program: $program" >&2; exit 2; }
    readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | while read -r library; do
        cp "$decoy" "$decoys/$library"
    done
done

# Every file the loader tries while resolving the program's libraries, without running it.
tried_files() {
    (cd "$decoys" && LD_DEBUG=libs LD_TRACE_LOADED_OBJECTS=1 "$1" 2>&1 >/dev/null) |
        sed -n 's/.*trying file=//p'
}

for program in "$@"; do
    tried=$(tried_files "$program")
    [ -n "$tried" ] || { fail "$program: the loader reported no library search"; continue; }
    # Only absolute paths outside the decoy folder are safe; a relative one is the current folder.
    unsafe=$(awk -v decoys="$decoys/" 'substr($0, 1, 1) != "/" || index($0, decoys) == 1' <<<"$tried")
    [ -z "$unsafe" ] || fail "$program looks for libraries in its current folder" \
        "($(wc -l <<<"$unsafe") files, first $(head -n 1 <<<"$unsafe"))"
done

# Both programs answer --version at once: run them for real, beside the decoys and with them
# forced in.
for program in "$@"; do
    name=$(basename "$program")
    status=0
    output=$(cd "$decoys" && "$program" --version 2>&1) || status=$?
    if [ "$status" -ne 0 ] || [[ $output != "$name "* ]]; then
        fail "$program --version beside the decoys gave status $status: $(tail -n 1 <<<"$output")"
    fi
    status=0
    (cd / && LD_LIBRARY_PATH=$decoys "$program" --version) >/dev/null 2>&1 || status=$?
    [ "$status" -ne 0 ] || fail "$program ran normally with the decoys forced in: they prove nothing"
done

[ "$failures" -eq 0 ] || exit 1
echo "No library looked for in the current folder by: $*"

#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) into
# build-fuzz/ and runs each on its corpus and its regression inputs, then on new inputs.
#
#   tools/fuzz.sh SECONDS      each target makes new inputs for SECONDS seconds
#   tools/fuzz.sh --runs N     each target runs its corpus plus N new inputs (what CI does)
#
# New interesting inputs collect in build-fuzz/corpus/TARGET/, findings in
# build-fuzz/findings/TARGET/. Keep every finding: copy it to fuzz/regressions/TARGET/ under a
# name that says what it shows, so it is tried on every later run.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    echo "usage: $0 SECONDS | --runs N" >&2
    exit 2
}

mode=time
case "${1:-}" in
    --runs) mode=runs; count="${2:-}" ;;
    *) count="${1:-}" ;;
esac
[[ "$count" =~ ^[0-9]+$ ]] || usage

if ! command -v clang++ >/dev/null || ! compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null; then
    echo "Fuzzing needs clang and libFuzzer: apt-get install clang libclang-rt-14-dev" >&2
    exit 1
fi

# Another build folder can fuzz another copy of the reader: configure it first with
# -DMORVANE_LOCALISATION_DIR=/path/to/localisation and name it in MORVANE_FUZZ_BUILD.
build="${MORVANE_FUZZ_BUILD:-build-fuzz}"
source tools/prepare.sh
start_log fuzz
run_stage "Configure $build with clang" cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++
run_stage "Build the fuzz targets" cmake --build "$build" --parallel "$(nproc)"

# A small quarantine still catches a use after free within one input, and makes runs about a
# third faster than the default.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

# The targets write their files here, in memory when possible; a finding aborts a target before
# it can clear up, so the script does.
scratch_base=/tmp
[ -w /dev/shm ] && scratch_base=/dev/shm
TMPDIR=$(mktemp -d "$scratch_base/morvane-fuzz-run.XXXXXX")
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT

file_count() {
    find "$@" -type f | wc -l
}

run_target() {
    local target=$1
    local seeds=() folder
    for folder in fuzz/corpus/"$target" fuzz/regressions/"$target"; do
        [ -d "$folder" ] && seeds+=("$folder")
    done
    local work="$build/corpus/$target" findings="$build/findings/$target/"
    local log="$build/logs/$target.log"
    mkdir -p "$work" "$findings" "$(dirname "$log")"
    local limit options=()
    # A target's dictionary holds the words its format is made of, such as key names.
    [ -f "fuzz/dictionaries/$target.dict" ] && options+=(-dict="fuzz/dictionaries/$target.dict")
    if [ "$mode" = runs ]; then
        # libFuzzer counts the runs of the corpus it starts from.
        limit=(-runs=$(($(file_count "$work" "${seeds[@]}") + count)))
    else
        limit=(-max_total_time="$count")
    fi
    echo "== $target"
    local status=0 started
    started=$(date +%s%N)
    "$build/${target}_fuzzer" "${limit[@]}" "${options[@]}" -timeout=10 -max_len=4096 \
        -print_final_stats=1 -artifact_prefix="$findings" "$work" "${seeds[@]}" >"$log" 2>&1 ||
        status=$?
    local runs elapsed
    elapsed=$(($(date +%s%N) - started))
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    runs=${runs:-0}
    total=$((total + runs))
    echo "$target: $runs inputs in $((elapsed / 1000000)) ms, $((runs * 1000000000 / elapsed)) per second"
    if [ "$status" -ne 0 ]; then
        # What broke, without the stack trace; the log has everything.
        sed -n '/Invariant broken\|ERROR:\|runtime error/,/#0 /p' "$log" | grep -v '#0 ' | head -n 12
        grep -h 'Test unit written' "$log" || true
        echo "$target: FINDING (full output in $log)"
        return 1
    fi
}

total=0
failed=0
run_target profile_reader || failed=1
run_target language_lookup || failed=1
run_target plan_reader || failed=1
run_target site_document || failed=1
echo "Inputs run: $total"
[ "$failed" -eq 0 ] && echo "No finding." || echo "Findings: see above."
exit "$failed"

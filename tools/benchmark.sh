#!/usr/bin/env bash
# Measures the program against floors built in the same run and prints each figure as a ratio to
# its floor, with its target:
#   - library calls, with Google Benchmark (CPU time, median of repetitions);
#   - start-up to the shown calculator against two Qt dialogs: an empty one with one label, and
#     the calculator's controls and list entries written out by hand: instructions counted by
#     callgrind, peak memory and time to the mapped window, under Xvfb;
#   - the estimator on a site plan of 100,000 groups against awk summing the same file;
#   - a clean Release build of the two programs on two cores, file by file and as a unity build,
#     and the heaviest translation units of each.
# Usage: tools/benchmark.sh [--runs N] [--skip-build-cost]
# Installs what it needs from tools/packages-bench.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/prepare.sh
start_log benchmark
install_packages tools/packages-run.txt tools/packages-bench.txt

runs=7
measure_build=1
while [ $# -gt 0 ]; do
    case "$1" in
        --runs) runs=$2; shift 2 ;;
        --skip-build-cost) measure_build=0; shift ;;
        *) echo "usage: $0 [--runs N] [--skip-build-cost]" >&2; exit 2 ;;
    esac
done

build="build-bench"
bin=$build/bin
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

section() { printf '\n== %s ==\n' "$1"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
# Prints "name measured floor ratio target verdict" and keeps the line for the summary.
ratio_line() {
    awk -v name="$1" -v measured="$2" -v floor="$3" -v target="$4" 'BEGIN {
        ratio = measured / floor
        verdict = target == "" ? "" : (ratio <= target ? "met" : "MISSED")
        printf "%-26s %14s %14s %7.3f  %-6s %s\n", name, measured, floor, ratio, target, verdict
    }' | tee -a "$work/summary"
}
ratio_header() {
    printf '%-26s %14s %14s %7s  %-6s %s\n' "figure" "calculator" "floor" "ratio" "target" "verdict"
}

section "Building the benchmarks and their floors (Release, $build/)"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DMORVANE_BUILD_BENCHMARKS=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j2 --target morvane morvane-estimate morvane_language_files \
    morvane_benchmarks morvane-floor-dialog morvane-startup-probe >/dev/null

section "Library calls: CPU time, median of 5 repetitions"
"$bin/morvane_benchmarks" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_color=false | tee "$work/library"

section "Start-up under Xvfb: the calculator against an empty dialog and the same controls by hand"
cmake --build "$build" -j2 --target morvane-floor-same-controls >/dev/null
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(cat "$work/display")"
export DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
unset WAYLAND_DISPLAY
mkdir -m 700 "$XDG_RUNTIME_DIR"

# probe NAME IDLE_MS COMMAND...: one start, closed once the window is mapped and the program idle.
probe() {
    local name=$1
    shift
    "$bin/morvane-startup-probe" "$@" >"$work/probe" || {
        echo "the $name did not start and close cleanly: $(cat "$work/probe")" >&2
        exit 1
    }
    cat "$work/probe"
}
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p"; }

declare -A programs=([floor]="$bin/morvane-floor-dialog"
    [controls]="$bin/morvane-floor-same-controls" [calculator]="$bin/morvane")
# One start each first, so that all find their files in the page cache.
for name in floor controls calculator; do
    probe "$name" 200 "${programs[$name]}" >/dev/null
done
for run in $(seq "$runs"); do
    for name in floor controls calculator; do
        result=$(probe "$name" 200 "${programs[$name]}")
        echo "run $run $name: $result"
        field window_ms <<<"$result" >>"$work/$name.window_ms"
        field peak_kb <<<"$result" >>"$work/$name.peak_kb"
    done
done

# Instructions from start to the closed window; callgrind counts them the same on a busy machine.
instructions() {
    local name=$1 out="$work/$1.callgrind"
    probe "$name" 1000 valgrind --tool=callgrind --callgrind-out-file="$out" \
        "${programs[$name]}" >/dev/null 2>"$work/valgrind.log"
    sed -n 's/^summary: *\([0-9]*\).*/\1/p' "$out"
}
echo "counting instructions with callgrind (slow)"
floor_instructions=$(instructions floor)
controls_instructions=$(instructions controls)
calculator_instructions=$(instructions calculator)

section "Start-up figures (median of $runs starts; instructions from one start each)"
ratio_header
ratio_line "instructions/empty dialog" "$calculator_instructions" "$floor_instructions" 1.10
ratio_line "instructions/same controls" "$calculator_instructions" "$controls_instructions" 1.02
ratio_line "peak KB/empty dialog" "$(median <"$work/calculator.peak_kb")" \
    "$(median <"$work/floor.peak_kb")" 1.05
ratio_line "peak KB/same controls" "$(median <"$work/calculator.peak_kb")" \
    "$(median <"$work/controls.peak_kb")" ""
ratio_line "window ms/empty dialog" "$(median <"$work/calculator.window_ms")" \
    "$(median <"$work/floor.window_ms")" ""
ratio_line "window ms/same controls" "$(median <"$work/calculator.window_ms")" \
    "$(median <"$work/controls.window_ms")" ""

section "A site plan of 100,000 groups: the estimator against awk reading the same file"
plan="$work/plan.csv"
awk 'BEGIN {
    print "name,cameras,resolution,fps,motion"
    for (i = 0; i < 100000; i++)
        printf "Camera %d,%d,%d,%d,%d\n", i, 1 + i % 7, i % 32, 1 + i % 25, 1 + i % 100
}' >"$plan"
# Processor seconds, user and system, of one run.
cpu_seconds() {
    local TIMEFORMAT='%3U %3S'
    { time "$@" >/dev/null; } 2>&1 | awk '{ print $1 + $2 }'
}
for run in $(seq "$runs"); do
    cpu_seconds "$bin/morvane-estimate" --plan "$plan" --disk 8TB --disks 12 --raid 6 \
        >>"$work/plan.seconds"
    cpu_seconds awk -F, 'NR > 1 { cameras += $2 } END { print cameras }' "$plan" \
        >>"$work/awk.seconds"
done
ratio_header
ratio_line "100000-group plan (CPU s)" "$(median <"$work/plan.seconds")" \
    "$(median <"$work/awk.seconds")" ""

if [ "$measure_build" = 1 ]; then
    section "Clean Release build of the programs as ./run.sh builds them, -j2, no compiler cache"
    # Each compilation records its processor time and its object file.
    cat >"$work/timed-compile" <<'EOF'
#!/usr/bin/env bash
"$@"
status=$?
object=
while [ $# -gt 0 ]; do [ "$1" = -o ] && object=$2; shift; done
times >"$MORVANE_COMPILE_LOG.$$"  # the second line holds the compiler's own times
awk -v object="$object" 'NR == 2 {
    split($1, u, /[ms]/); split($2, s, /[ms]/)
    printf "%.2f %s\n", u[1] * 60 + u[2] + s[1] * 60 + s[2], object }' \
    "$MORVANE_COMPILE_LOG.$$" >>"$MORVANE_COMPILE_LOG"
rm -f "$MORVANE_COMPILE_LOG.$$"
exit $status
EOF
    chmod +x "$work/timed-compile"
    # clean_build NAME UNITY: builds the programs from nothing, prints the wall and processor
    # seconds (kept in $work/NAME.seconds) and the heaviest compilations. One target for all, as
    # ./run.sh builds: make takes several targets one after another.
    clean_build() {
        local name=$1 unity=$2
        export MORVANE_COMPILE_LOG="$work/$name.compiles"
        : >"$MORVANE_COMPILE_LOG"
        cmake -S . -B "$work/$name" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
            -DMORVANE_UNITY_BUILD="$unity" -DCMAKE_CXX_COMPILER_LAUNCHER="$work/timed-compile" \
            >/dev/null
        local start end total
        start=$(date +%s.%N)
        cmake --build "$work/$name" -j2 --target morvane_programs >/dev/null
        end=$(date +%s.%N)
        total=$(awk '{ t += $1 } END { print t }' "$MORVANE_COMPILE_LOG")
        awk -v start="$start" -v end="$end" -v total="$total" \
            'BEGIN { printf "%.1f %.1f\n", end - start, total }' >"$work/$name.seconds"
        local wall processor
        read -r wall processor <"$work/$name.seconds"
        printf '%s: wall time %s s; %d compilations, %s s of processor time in all\n' "$name" \
            "$wall" "$(wc -l <"$MORVANE_COMPILE_LOG")" "$processor" | tee -a "$work/summary"
        echo "heaviest translation units (processor seconds, share of all compilation):"
        sort -rn "$MORVANE_COMPILE_LOG" | head -n 8 | awk -v total="$total" '{
            sub(/.*CMakeFiles\//, "", $2); printf "  %6.2f  %4.1f%%  %s\n", $1, 100 * $1 / total, $2 }'
    }
    clean_build file-by-file OFF
    clean_build unity ON
    read -r plain_wall plain_processor <"$work/file-by-file.seconds"
    read -r unity_wall unity_processor <"$work/unity.seconds"
    ratio_header
    ratio_line "unity/file-by-file wall" "$unity_wall" "$plain_wall" ""
    ratio_line "unity/file-by-file CPU" "$unity_processor" "$plain_processor" ""
fi

section "Summary: ratios to floors built in this run"
grep -A10 '^ratio to floor' "$work/library" || true
echo
ratio_header
cat "$work/summary"

#!/usr/bin/env bash
# Measures the program against floors built in the same run and prints each figure as a ratio to
# its floor, with its target:
#   - library calls, with Google Benchmark (CPU time, median of repetitions);
#   - start-up to the shown calculator against two Qt dialogs: an empty one with one label, and
#     the calculator's controls and list entries written out by hand: instructions counted by
#     callgrind, peak memory and time to the mapped window, under Xvfb;
#   - the estimator on a site plan of 100,000 groups against awk summing the same file;
#   - the estimator's reports of plans of 100,000 and 1,000,000 groups (CSV and JSON) and of a site
#     document of 100,000 groups on 100 recorders against the plan floor, a plain program that
#     reads, checks and works out the same groups: processor time and peak memory, and the
#     processor time against a tighter floor, the same program writing its lines without printf;
#     the JSON plans and the site also against the same floor reading the JSON itself, for
#     information (no target), once its lines are held to those of the CSV copy;
#   - the site planner: its start against its window written by hand and against the calculator's
#     (instructions, under Xvfb), opening a site of 10,000 groups until the window is idle against
#     the estimator's text report of the same file, and one edit
#     of that site against a plain sum over its groups and against a frame of 60 Hz;
#   - the site's PDF report of 1,000 and 10,000 groups against a plain program drawing the same
#     rows of its groups with QPainter on a PDF (processor time);
#   - a clean Release build of the two programs on two cores, file by file and as a unity build,
#     and the heaviest translation units of each;
#   - the library's report of a site of 10,000 groups in WebAssembly under node against the
#     native estimator's, each held to the other byte for byte;
#   - the web planner in headless Chromium: its first figures from navigation, one edit of a
#     1,000-group site and opening one of 10,000 groups, each against a floor in the same browser
#     and against its target (150 ms, a frame of 60 Hz, one second).
# Usage: tools/benchmark.sh [--runs N] [--skip-build-cost] [--plans-only]
# N (default 7) is the number of timed starts of each program and of rounds of the plan reports,
# at most 3 of them at a million groups. --plans-only measures the plan and site reports alone,
# without building the calculator.
# Installs what it needs from tools/packages-bench.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/prepare.sh
start_log benchmark
install_packages tools/packages-run.txt tools/packages-bench.txt

runs=7
measure_build=1
plans_only=0
while [ $# -gt 0 ]; do
    case "$1" in
        --runs) runs=$2; shift 2 ;;
        --skip-build-cost) measure_build=0; shift ;;
        --plans-only) plans_only=1; measure_build=0; shift ;;
        *) echo "usage: $0 [--runs N] [--skip-build-cost] [--plans-only]" >&2; exit 2 ;;
    esac
done

build="build-bench"
bin=$build/bin
work=$(mktemp -d)
# The planner remembers its window's size and recent files in the user's settings: measure it
# from empty ones, not from whatever the last session left there.
export XDG_CONFIG_HOME="$work/config"
mkdir "$XDG_CONFIG_HOME"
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
plan_targets=(morvane-estimate morvane-plan-floor morvane-plan-floor-tight morvane-process-cost)
if [ "$plans_only" = 1 ]; then
    cmake --build "$build" -j2 --target "${plan_targets[@]}" >/dev/null
else
    cmake --build "$build" -j2 --target "${plan_targets[@]}" morvane morvane_language_files \
        morvane_benchmarks morvane-floor-dialog morvane-startup-probe morvane-planner \
        morvane-planner-site morvane-report-floor morvane-floor-planner-window >/dev/null
fi
# The summary shows what was measured.
touch "$work/summary" "$work/library"

if [ "$plans_only" = 0 ]; then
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
        [controls]="$bin/morvane-floor-same-controls" [calculator]="$bin/morvane"
        [planner]="$bin/morvane-planner" [planner-floor]="$bin/morvane-floor-planner-window")
    # One start each first, so that all find their files in the page cache.
    starts=(floor controls calculator planner planner-floor)
    for name in "${starts[@]}"; do
        probe "$name" 200 "${programs[$name]}" >/dev/null
    done
    for run in $(seq "$runs"); do
        for name in "${starts[@]}"; do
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
    planner_instructions=$(instructions planner)
    planner_floor_instructions=$(instructions planner-floor)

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

    section "The site planner's start against its window written by hand, and against the calculator's"
    ratio_header
    ratio_line "planner instructions/by hand" "$planner_instructions" \
        "$planner_floor_instructions" ""
    ratio_line "planner peak KB/by hand" "$(median <"$work/planner.peak_kb")" \
        "$(median <"$work/planner-floor.peak_kb")" ""
    ratio_line "planner window ms/by hand" "$(median <"$work/planner.window_ms")" \
        "$(median <"$work/planner-floor.window_ms")" ""
    ratio_line "planner instructions" "$planner_instructions" "$calculator_instructions" 1.5
    ratio_line "planner peak KB" "$(median <"$work/planner.peak_kb")" \
        "$(median <"$work/calculator.peak_kb")" ""
    ratio_line "planner window ms" "$(median <"$work/planner.window_ms")" \
        "$(median <"$work/calculator.window_ms")" ""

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
fi

section "Plans and sites: the estimator against the plan floor (bench/plan_floor_main.cpp)"
# write_groups FORM N [narrow]: N camera groups that go through every list, as a CSV plan (csv),
# a JSON plan (json), a site document on 100 recorders with a 30-day target (site) or a CSV plan
# of that site's groups (site-csv). Every tenth group of a site gives a measured bit rate instead
# of its resolution, quality and frame rate, every third has audio; the recorders have each RAID
# level, hot spares, reserves and, every other one, a bandwidth limit. narrow keeps only cameras,
# resolution, quality and fps, so that a million groups in JSON stay under 64 MiB.
write_groups() {
    awk -v form="$1" -v n="$2" -v narrow="${3:-}" '
    # One field of the group: a CSV cell, or a JSON member when it has a value.
    function cell(key, value, quoted) {
        if (json && value == "") return
        if (json) value = "\"" key "\":" (quoted ? "\"" value "\"" : value)
        line = line (first ? "" : ",") value
        first = 0
    }
    function recorder(r) {
        return sprintf("{\"name\": \"nvr-%d\", \"disk\": \"%s\", %s, \"hot_spares\": %d, " \
                       "\"reserve\": %d%s}", r, sizes[1 + r % 3], arrays[1 + r % 4], r % 3, r % 11,
                       r % 2 ? ", \"max_mbps\": 2000" : "")
    }
    BEGIN {
        split("D1 HD1 BCIF CIF QCIF VGA QVGA SVCD QQVGA ND1 960H 720 960 UXGA 1080P WUXGA 2.5M " \
              "3M 5M 1080N 4M 6M 8M 12M 4K 720N WSVGA NHD 3M_N 4M_N 5M_N 4K_N", names, " ")
        split("H264 H265 H264+ H265+", codecs, " ")
        split("Worst Worse General Good Better Excellent", qualities, " ")
        split("8TB 12TB 16TB", sizes, " ")
        arrays[1] = "\"disks\": 24, \"raid\": 10"
        arrays[2] = "\"disks\": 12, \"raid\": 6"
        arrays[3] = "\"disks\": 8, \"raid\": 5"
        arrays[4] = "\"disks\": 4"
        site = form ~ /^site/
        json = form == "json" || form == "site"
        if (form == "site")
            print "{\"morvane_site\": 1, \"name\": \"Benchmark\", \"retention_days\": 30, \"groups\": ["
        else if (json)
            print "["
        else if (narrow)
            print "cameras,resolution,quality,fps"
        else
            print "name,cameras,standard,codec,resolution,quality,fps,gap,hours_per_day,motion" \
                  (site ? ",bitrate,audio,recorder" : "")
        for (i = 0; i < n; i++) {
            ntsc = !narrow && i % 5 == 4
            measured = site && i % 10 == 9
            line = ""
            first = 1
            if (!narrow) {
                cell("name", "Camera " i, 1)
            }
            cell("cameras", 1 + i % 8)
            if (!narrow) {
                cell("standard", ntsc ? "NTSC" : "PAL", 1)
                cell("codec", codecs[1 + int(i / 3) % 4], 1)
            }
            # The resolution by its name or by its row.
            cell("resolution", measured ? "" : i % 2 ? names[1 + i % 32] : i % 32, i % 2)
            cell("quality", measured ? "" : qualities[1 + i % 6], 1)
            cell("fps", measured ? "" : 1 + i % (ntsc ? 30 : 25))
            if (!narrow) {
                cell("gap", 2 + i % 11)
                cell("hours_per_day", 1 + i % 24)
                cell("motion", 1 + i % 100)
            }
            if (site) {
                cell("bitrate", measured ? sprintf("%.3f", 1 + (i % 97) / 8) : "")
                cell("audio", i % 3 == 0 ? 64 : "")
                cell("recorder", "nvr-" (1 + i % 100), 1)
            }
            print json ? "{" line "}" (i + 1 < n ? "," : "") : line
        }
        if (form == "site") {
            print "], \"recorders\": ["
            for (r = 1; r <= 100; r++) {
                print recorder(r) (r < 100 ? "," : "")
            }
            print "]}"
        } else if (json) {
            print "]"
        }
    }'
}

# measure KEY COMMAND...: one run's processor seconds and peak KB, added to $work/KEY.seconds
# and $work/KEY.kb. Status 1 (a site check or a fit that fails) is a report like any other.
measure() {
    local key=$1 seconds kb status
    shift
    read -r seconds kb status < <("$bin/morvane-process-cost" "$@")
    if [ "${status:-2}" -gt 1 ]; then
        echo "failed (status ${status:-unknown}): $*" >&2
        exit 1
    fi
    echo "$seconds" >>"$work/$key.seconds"
    echo "$kb" >>"$work/$key.kb"
}

# The reports work out 30 days, or the retention on the disks; so does the floor.
thirty_days=2592000
# The estimator's reports of a plan: options after the plan's name for each.
declare -A plan_reports=(
    [text]="--days 30"
    [csv]="--days 30 --csv"
    [json]="--days 30 --json"
    [retention]="--disk 8TB --disks 6 --raid 6"
)
report_order=(text csv json retention)
site_order=(text csv json)
declare -A site_reports=([text]="" [csv]="--csv" [json]="--json")

# measure_plan ROUNDS LABEL FLOOR_CSV INPUT...: alternates the floor on FLOOR_CSV with every
# report of each plan INPUT (the same groups), round after round, and the floor on a JSON INPUT.
measure_plan() {
    local rounds=$1 label=$2 floor_plan=$3 input report
    shift 3
    for _ in $(seq "$rounds"); do
        measure "$label.floor" "$bin/morvane-plan-floor" "$floor_plan" "$thirty_days"
        measure "$label.tight" "$bin/morvane-plan-floor-tight" "$floor_plan" "$thirty_days"
        for input in "$@"; do
            if [ "${input##*.}" = json ]; then
                measure "$label.json-floor" "$bin/morvane-plan-floor" "$input" "$thirty_days"
            fi
            for report in "${report_order[@]}"; do
                # The options split into words.
                measure "$label.${input##*.}.$report" "$bin/morvane-estimate" --plan "$input" \
                    ${plan_reports[$report]}
            done
        done
    done
}

# plan_line NAME KEY FLOOR_KEY: the median processor time and peak memory of KEY's runs against
# FLOOR_KEY's (LABEL.floor), with the processor time's target, and the processor time against the
# tighter floor's (LABEL.tight), which has no target yet.
plan_line() {
    local cpu floor_cpu tight_cpu kb floor_kb
    cpu=$(median <"$work/$2.seconds")
    floor_cpu=$(median <"$work/$3.seconds")
    tight_cpu=$(median <"$work/${3%.floor}.tight.seconds")
    kb=$(median <"$work/$2.kb")
    floor_kb=$(median <"$work/$3.kb")
    awk -v name="$1" -v cpu="$cpu" -v fcpu="$floor_cpu" -v tcpu="$tight_cpu" -v kb="$kb" \
        -v fkb="$floor_kb" 'BEGIN {
        ratio = cpu / fcpu
        printf "%-32s %8.3f %8.3f %7.2f  %-6s %-6s %8.3f %7.2f %9d %9d %7.2f\n", name, cpu, fcpu,
            ratio, 1.5, ratio <= 1.5 ? "met" : "MISSED", tcpu, cpu / tcpu, kb, fkb, kb / fkb
    }' | tee -a "$work/plans"
}
# json_floor_line NAME KEY FLOOR_KEY: the median processor time of KEY's runs against the floor's
# on the same JSON (LABEL.json-floor), for information.
json_floor_line() {
    local cpu floor_cpu
    cpu=$(median <"$work/$2.seconds")
    floor_cpu=$(median <"$work/$3.seconds")
    awk -v name="$1" -v cpu="$cpu" -v fcpu="$floor_cpu" 'BEGIN {
        printf "%-32s %8.3f %10.3f %7.2f\n", name, cpu, fcpu, cpu / fcpu
    }' | tee -a "$work/json-plans"
}
# report_lines LINE TITLE KEY FLOOR_KEY REPORT...: LINE (plan_line or json_floor_line) for each
# report.
report_lines() {
    local line=$1 title=$2 key=$3 floor_key=$4 report
    shift 4
    for report in "$@"; do
        "$line" "$title, $report" "$key.$report" "$floor_key"
    done
}
plan_header() {
    printf '%-32s %8s %8s %7s  %-6s %-6s %8s %7s %9s %9s %7s\n' "report" "CPU s" "floor" "ratio" \
        "target" "" "tight" "ratio" "peak KB" "floor" "ratio"
}
json_floor_header() {
    echo "Against the same floor reading the JSON itself (information, no target):"
    printf '%-32s %8s %10s %7s\n' "report" "CPU s" "JSON floor" "ratio"
}

echo "writing the plans and the site"
write_groups csv 100000 >"$work/plan-100k.csv"
write_groups json 100000 >"$work/plan-100k.json"
write_groups csv 1000000 >"$work/plan-1m.csv"
write_groups csv 1000000 narrow >"$work/plan-1m-narrow.csv"
write_groups json 1000000 narrow >"$work/plan-1m-narrow.json"
write_groups site 100000 >"$work/site-100k.json"
write_groups site-csv 100000 >"$work/site-100k.csv"

# The floor reads each JSON document to the same lines as the CSV copy of its groups.
for pair in plan-100k.json:plan-100k.csv site-100k.json:site-100k.csv \
    plan-1m-narrow.json:plan-1m-narrow.csv; do
    "$bin/morvane-plan-floor" "$work/${pair%%:*}" "$thirty_days" >"$work/floor-json.out"
    "$bin/morvane-plan-floor" "$work/${pair##*:}" "$thirty_days" >"$work/floor-csv.out"
    cmp -s "$work/floor-json.out" "$work/floor-csv.out" ||
        { echo "the floor reads ${pair%%:*} otherwise than ${pair##*:}" >&2; exit 1; }
done
rm "$work/floor-json.out" "$work/floor-csv.out"

# A million groups take seconds a report: at most three rounds of those.
big_rounds=$((runs < 3 ? runs : 3))
echo "100,000 groups: $runs rounds; 1,000,000 groups: $big_rounds rounds"
measure_plan "$runs" 100k "$work/plan-100k.csv" "$work/plan-100k.csv" "$work/plan-100k.json"
for _ in $(seq "$runs"); do
    measure site.floor "$bin/morvane-plan-floor" "$work/site-100k.csv" "$thirty_days"
    measure site.tight "$bin/morvane-plan-floor-tight" "$work/site-100k.csv" "$thirty_days"
    measure site.json-floor "$bin/morvane-plan-floor" "$work/site-100k.json" "$thirty_days"
    for report in "${site_order[@]}"; do
        # The options split into words.
        measure "site.$report" "$bin/morvane-estimate" --site "$work/site-100k.json" \
            ${site_reports[$report]}
    done
done
measure_plan "$big_rounds" 1m "$work/plan-1m.csv" "$work/plan-1m.csv"
measure_plan "$big_rounds" 1m-narrow "$work/plan-1m-narrow.csv" "$work/plan-1m-narrow.json"

plan_header | tee "$work/plans"
report_lines plan_line "100k CSV plan" 100k.csv 100k.floor "${report_order[@]}"
report_lines plan_line "100k JSON plan" 100k.json 100k.floor "${report_order[@]}"
report_lines plan_line "100k-group site" site site.floor "${site_order[@]}"
report_lines plan_line "1M CSV plan" 1m.csv 1m.floor "${report_order[@]}"
report_lines plan_line "1M JSON plan (4 keys)" 1m-narrow.json 1m-narrow.floor "${report_order[@]}"
echo
json_floor_header | tee "$work/json-plans"
report_lines json_floor_line "100k JSON plan" 100k.json 100k.json-floor "${report_order[@]}"
report_lines json_floor_line "100k-group site" site site.json-floor "${site_order[@]}"
report_lines json_floor_line "1M JSON plan (4 keys)" 1m-narrow.json 1m-narrow.json-floor \
    "${report_order[@]}"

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

if [ "$plans_only" = 0 ]; then
    section "The site planner on a site of 10,000 groups (bench/planner_site_main.cpp)"
    write_groups site 10000 >"$work/site-10k.json"
    for _ in $(seq "$runs"); do
        QT_QPA_PLATFORM=offscreen "$bin/morvane-planner-site" "$work/site-10k.json" \
            2>/dev/null >"$work/planner-site"
        for figure in open edit sum; do
            awk -v figure="$figure" '$1 == figure { print $2 }' "$work/planner-site" \
                >>"$work/planner.$figure"
        done
        read -r seconds _ _ < <("$bin/morvane-process-cost" "$bin/morvane-estimate" \
            --site "$work/site-10k.json")
        echo "$seconds" >>"$work/estimator.site-10k"
    done
    ratio_header
    ratio_line "open/estimator (CPU s)" "$(median <"$work/planner.open")" \
        "$(median <"$work/estimator.site-10k")" 2.5
    ratio_line "edit/plain sum (CPU s)" "$(median <"$work/planner.edit")" \
        "$(median <"$work/planner.sum")" ""
    ratio_line "edit/60 Hz frame (s)" "$(median <"$work/planner.edit")" 0.016667 1

    section "The site's PDF report against its rows drawn plainly (bench/report_floor_main.cpp)"
    write_groups site 1000 >"$work/site-1k.json"
    for _ in $(seq "$runs"); do
        for size in 1k 10k; do
            measure "report.$size" env QT_QPA_PLATFORM=offscreen "$bin/morvane-planner" \
                --export-pdf "$work/report.pdf" "$work/site-$size.json"
            measure "report-floor.$size" env QT_QPA_PLATFORM=offscreen \
                "$bin/morvane-report-floor" "$work/site-$size.json" "$work/floor.pdf"
        done
    done
    ratio_header
    for size in 1k 10k; do
        ratio_line "$size-group report (CPU s)" "$(median <"$work/report.$size.seconds")" \
            "$(median <"$work/report-floor.$size.seconds")" 3
    done
fi

if [ "$plans_only" = 0 ]; then
    section "The web planner in headless Chromium (web/tools/benchmark_page.mjs)"
    source tools/web.sh
    install_packages tools/packages-web.txt
    install_web_packages
    build_web --target morvane_library
    write_groups site 1000 >"$work/site-1k.json"
    [ -f "$work/site-10k.json" ] || write_groups site 10000 >"$work/site-10k.json"
    # The library's site report in WebAssembly against the native one: the estimator's CPU
    # seconds, its start included, against the same work in node once the module is loaded.
    for _ in $(seq "$runs"); do
        read -r seconds _ _ < <("$bin/morvane-process-cost" "$bin/morvane-estimate" \
            --site "$work/site-10k.json" --json --si)
        echo "$seconds" >>"$work/estimator.json-10k"
    done
    wasm_report_seconds=$(node web/binding/benchmark/site_report.mjs "$work/site-10k.json" \
        "$runs" "$work/wasm-report.json")
    # A site that fails a check exits with 1 and still reports.
    "$bin/morvane-estimate" --site "$work/site-10k.json" --json --si >"$work/native-report.json" ||
        true
    cmp -s "$work/native-report.json" "$work/wasm-report.json" ||
        { echo "the WebAssembly site report differs from the estimator's" >&2; exit 1; }
    ratio_header
    ratio_line "wasm/native site report" "$wasm_report_seconds" \
        "$(median <"$work/estimator.json-10k")" 2.5
    node web/tools/benchmark_page.mjs "$work/site-1k.json" "$work/site-10k.json" "$runs" \
        >"$work/web-page"
    ratio_header
    while read -r name measured floor target; do
        ratio_line "$name/floor" "$measured" "$floor" ""
        ratio_line "$name/target" "$measured" "$target" 1
    done <"$work/web-page"
fi

section "Summary: ratios to floors built in this run"
grep -A10 '^ratio to floor' "$work/library" || true
echo
ratio_header
cat "$work/summary"
echo
cat "$work/plans"
echo
cat "$work/json-plans"

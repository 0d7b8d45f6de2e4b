#!/usr/bin/env bash
# Set-up shared by the root scripts and the tools: installs the Debian packages that are missing,
# configures and builds into build/. Each stage prints one line; its full output goes to a log
# under build/, whose last lines are shown when the stage fails.
# Sourced; expects to run from the repository root.
set -euo pipefail

morvane_log=build/morvane.log

# The number of jobs that build and test at once: MORVANE_JOBS, else one a processor.
morvane_jobs=${MORVANE_JOBS:-$(nproc)}
if ! [[ "$morvane_jobs" =~ ^[1-9][0-9]{0,3}$ ]]; then
    echo "MORVANE_JOBS must be a whole number of jobs from 1 to 9999, not '$morvane_jobs'" >&2
    exit 2
fi

# Starts a fresh log, build/NAME.log, for this command.
start_log() {
    morvane_log=build/$1.log
    mkdir -p build
    : >"$morvane_log"
}

# Runs a command with its output in the log; prints "TITLE ... done", or the log's tail and exits.
run_stage() {
    local title=$1
    shift
    printf '%s ... ' "$title"
    local status=0
    "$@" >>"$morvane_log" 2>&1 </dev/null || status=$?
    if [ "$status" -eq 0 ]; then
        echo "done (log: $morvane_log)"
        return 0
    fi
    fail_stage "$status" tail -n 40 "$morvane_log"
}

# Ends a failed stage: says so, shows what the given command prints and exits with the status.
fail_stage() {
    local status=$1
    shift
    echo "failed (status $status); the end of $morvane_log:"
    "$@" >&2
    exit "$status"
}

# Runs the tests of a build folder as a stage (further arguments go to ctest) and ends with
# ctest's summary line ("100% tests passed, 0 tests failed out of N").
run_tests() {
    local title=$1 build_dir=$2
    shift 2
    local first_line
    first_line=$(($(wc -l <"$morvane_log") + 1))
    printf '%s ... ' "$title"
    local status=0
    ctest --test-dir "$build_dir" --output-on-failure "$@" >>"$morvane_log" 2>&1 </dev/null ||
        status=$?
    if [ "$status" -ne 0 ]; then
        fail_stage "$status" tests_failure_report "$first_line"
    fi
    echo "done (log: $morvane_log)"
    tail -n "+$first_line" "$morvane_log" | awk '/^[0-9]+% tests passed/ { print }'
}

# The end of the tests' output from the log's line FIRST on: the last lines before ctest's
# summary, then the names of all failed tests, however many, and the summary line last.
tests_failure_report() {
    tail -n "+$1" "$morvane_log" | awk '
        /^[0-9]+% tests passed/ { summary = $0; next }
        summary == "" { before[++count] = $0; next }
        /^The following tests FAILED:/ { failed = $0; listing = 1; next }
        listing && /^\t/ { failed = failed "\n" $0; next }
        { listing = 0 }
        END {
            for (line = count > 40 ? count - 39 : 1; line <= count; ++line) print before[line]
            if (failed != "") print failed
            if (summary != "") print summary
        }'
}

# Packages named in the given lists (one a line, # for comments) that are not installed.
missing_packages() {
    local package
    grep -h -v -e '^#' -e '^[[:space:]]*$' "$@" | while read -r package; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            echo "$package"
    done
}

# How long to wait for another package manager (apt, dpkg, a software centre) to finish.
package_lock_seconds=600
package_lists_lock=/var/lib/apt/lists/lock
package_locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock "$package_lists_lock")

# "NAME (process PID)" of the process holding one of the given locks; nothing when none is held.
lock_holder() {
    local lock inode pid
    for lock in "$@"; do
        inode=$(stat -c %i "$lock" 2>/dev/null) || continue
        # /proc/locks: "1: POSIX ADVISORY WRITE PID MAJOR:MINOR:INODE START END"; a waiter's
        # line has "->" after its number.
        pid=$(awk -v inode="$inode" '$2 != "->" && $6 ~ (":" inode "$") { print $5; exit }' \
            /proc/locks 2>/dev/null)
        if [ -n "$pid" ]; then
            echo "$(cat "/proc/$pid/comm" 2>/dev/null || echo "another program") (process $pid)"
            return 0
        fi
    done
}

apt_install() {
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    # apt waits for dpkg's locks itself; the package lists' lock it does not wait for.
    local waited=0
    while [ -n "$(lock_holder "$package_lists_lock")" ] && [ "$waited" -lt "$package_lock_seconds" ]; do
        sleep 1
        waited=$((waited + 1))
    done
    local wait=(-o "DPkg::Lock::Timeout=$package_lock_seconds")
    "${sudo[@]}" apt-get "${wait[@]}" update -q &&
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${wait[@]}" install -y -q \
            --no-install-recommends "$@"
}

# Installs what the given package lists name and the machine lacks.
install_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    if [ "${#missing[@]}" -eq 0 ]; then
        echo "Packages ... all present ($*)"
        return 0
    fi
    local title="Packages: installing ${missing[*]}" holder
    holder=$(lock_holder "${package_locks[@]}")
    if [ -n "$holder" ]; then
        title="Packages: waiting up to $((package_lock_seconds / 60)) minutes for $holder to finish with the package lock, then installing ${missing[*]}"
    fi
    # sudo may ask for a password: it asks on the terminal, not in the log.
    run_stage "$title" apt_install "${missing[@]}"
}

# Prints the cache setting for a build folder configured for the first time: each target is
# compiled in batches of files (a unity build), which halves a build from nothing. A folder
# configured before keeps its setting, so a build made for editing recompiles only what changed.
unity_when_fresh() {
    [ -f "$1/CMakeCache.txt" ] || echo "-DMORVANE_UNITY_BUILD=ON"
}

# Configures build/ for a release build; arguments are further cache settings.
configure() {
    local fresh
    mapfile -t fresh < <(unity_when_fresh build)
    run_stage "Configure" cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "${fresh[@]}" "$@"
}

# Builds what TITLE names: the given targets, or everything without any.
build_targets() {
    local title=$1
    shift
    local targets=()
    [ "$#" -gt 0 ] && targets=(--target "$@")
    run_stage "Build $title" cmake --build build --parallel "$morvane_jobs" "${targets[@]}"
}

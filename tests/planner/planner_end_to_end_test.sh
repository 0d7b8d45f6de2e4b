#!/usr/bin/env bash
# Runs the built planner under an X server and a window manager of its own and does a whole job
# with the keyboard only: a site of two recorders and two groups, saved, and its report exported.
set -euo pipefail

planner=$1
estimator=$2

scratch=$(mktemp -d)
# The user's own settings and recent files stay untouched.
export HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

pids=()
finish() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap finish EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits up to ten seconds for a window whose title matches, and prints its id.
window_named() {
    for _ in $(seq 100); do
        if xdotool search --name "$1" 2>/dev/null | head -n1 | grep .; then
            return 0
        fi
        sleep 0.1
    done
    fail "no window named '$1'"
}

wait_for_file() {
    for _ in $(seq 100); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    fail "$1 was not written"
}

keys() { xdotool key --clearmodifiers --delay 80 "$@"; sleep 0.3; }
typed() { xdotool type --delay 30 "$1"; sleep 0.3; }

Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$scratch/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
[ -s "$scratch/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n1 "$scratch/display")
openbox >/dev/null 2>&1 &
pids+=($!)

"$planner" >"$scratch/planner.log" 2>&1 &
pids+=($!)
window=$(window_named 'Untitled site.* Morvane Site Planner$')
xdotool windowactivate --sync "$window" 2>/dev/null || true
sleep 0.5

# The site's name and its target.
keys alt+n
typed "Depot"
keys alt+t ctrl+a
typed "30"
# Two recorders, from the Edit menu, which has no shortcut for them.
keys alt+e e
keys alt+e e
# Two groups of cameras, added in the groups table.
keys alt+g Insert Insert

# Saved under a name of its own: the dialog adds nothing to a name with its extension.
keys ctrl+s
window_named '^Save the site as$' >/dev/null
typed "$scratch/depot.morvane"
keys Return
wait_for_file "$scratch/depot.morvane"
window_named '^depot.morvane — Morvane Site Planner$' >/dev/null

# The report, from the File menu.
keys alt+f e
window_named '^Export the report as PDF$' >/dev/null
typed "$scratch/depot.pdf"
keys Return
wait_for_file "$scratch/depot.pdf"
[ "$(head -c 5 "$scratch/depot.pdf")" = "%PDF-" ] || fail "the report is no PDF"

# The estimator reads the saved site as the planner built it.
report=$("$estimator" --site "$scratch/depot.morvane" --json) || fail "the estimator refused the site"
[ "$(jq -r '.recorders | length' <<<"$report")" = 2 ] || fail "not two recorders: $report"
[ "$(jq -r '.groups | length' "$scratch/depot.morvane")" = 2 ] || fail "not two groups"
[ "$(jq -r '.name' "$scratch/depot.morvane")" = Depot ] || fail "the site's name is lost"
[ "$(jq -r '.retention_days' "$scratch/depot.morvane")" = 30 ] || fail "the target is lost"
echo "PASS"

#!/usr/bin/env bash
# The manual pages format without a single groff warning, give man's index a NAME line and name
# the version the programs report, and the pages of the estimator and, when given, the planner
# document every option their --help offers.
# Usage: manual_pages_test.sh DATA_DIR ESTIMATOR_PAGE ESTIMATOR [PLANNER]
# ESTIMATOR_PAGE is the estimator's page as built from data/morvane-estimate.1.in.
source "$(dirname "$0")/common.sh"
data=$1 estimator_page=$2 estimator=$3 planner=${4:-}
version=$("$estimator" --version | awk '{print $2}')

for page in "$data"/morvane.1 "$estimator_page" "$data"/morvane-planner.1; do
    name=$(basename "$page")
    warnings=$(LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 "$page" 2>&1)
    [ -z "$warnings" ] || fail "$name formats with warnings: $warnings"
    whatis=$(lexgrog "$page" 2>&1) || fail "$name has no NAME line for man's index: $whatis"
    rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
    for section in NAME SYNOPSIS DESCRIPTION "EXIT STATUS" FILES; do
        grep -q "^$section" <<<"$rendered" || fail "$name lacks the section $section"
    done
    grep -m1 "^\.TH " "$page" | grep -qF "Morvane $version" || fail "$name names another version than $version"
done

# Options as the program itself lists them, compared with its page as a reader sees it.
documents_every_option() {
    local program=$1 page=$2 options option page_text
    options=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help 2>&1 | grep -oE -- '--[a-z][a-z-]*' | sort -u)
    [ -n "$options" ] || fail "no options found in '$program --help'"
    page_text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null)
    for option in $options; do
        grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" <<<"$page_text" ||
            fail "$(basename "$page") does not document $option"
    done
}
documents_every_option "$estimator" "$estimator_page"
[ -z "$planner" ] || documents_every_option "$planner" "$data/morvane-planner.1"
finish

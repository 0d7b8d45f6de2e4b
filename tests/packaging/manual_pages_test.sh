#!/usr/bin/env bash
# The manual pages format without a single groff warning, give man's index a NAME line, and
# the estimator's page documents every option its --help offers.
# Usage: manual_pages_test.sh DATA_DIR ESTIMATOR
source "$(dirname "$0")/common.sh"
data=$1 estimator=$2

for page in "$data"/morvane.1 "$data"/morvane-estimate.1; do
    name=$(basename "$page")
    warnings=$(LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 "$page" 2>&1)
    [ -z "$warnings" ] || fail "$name formats with warnings: $warnings"
    whatis=$(lexgrog "$page" 2>&1) || fail "$name has no NAME line for man's index: $whatis"
    rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
    for section in NAME SYNOPSIS DESCRIPTION "EXIT STATUS" FILES; do
        grep -q "^$section" <<<"$rendered" || fail "$name lacks the section $section"
    done
done

# Options as the estimator itself lists them, compared with the page as a reader sees it.
options=$("$estimator" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)
[ -n "$options" ] || fail "no options found in '$estimator --help'"
page_text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$data/morvane-estimate.1" 2>/dev/null)
for option in $options; do
    grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" <<<"$page_text" ||
        fail "morvane-estimate.1 does not document $option"
done

version=$("$estimator" --version | awk '{print $2}')
grep -m1 "^\.TH " "$data/morvane-estimate.1" | grep -qF "Morvane $version" ||
    fail "morvane-estimate.1 names another version than $version"
grep -m1 "^\.TH " "$data/morvane.1" | grep -qF "Morvane $version" ||
    fail "morvane.1 names another version than $version"
finish

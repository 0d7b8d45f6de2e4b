#!/usr/bin/env bash
# The site documents' MIME type as the desktop sees it: the shared-mime-info package is well-formed
# XML that update-mime-database takes, it names *.morvane a site document and a kind of JSON, and
# knows a site document under another name by its content; the planner's desktop entry is the
# application for it, as update-desktop-database records it, and its metainfo says so.
# Usage: mime_type_test.sh DATA_DIR
source "$(dirname "$0")/common.sh"
data=$1
type=application/x-morvane-site

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

xmllint --noout "$data/morvane-site.xml" || fail "morvane-site.xml is not well-formed XML"

mime=$scratch/mime
mkdir -p "$mime/packages"
cp "$data/morvane-site.xml" "$mime/packages/"
# update-mime-database reports a file it cannot use but still succeeds.
log=$(update-mime-database -V "$mime" 2>&1) || fail "update-mime-database failed: $log"
! grep -qiE 'error|warning|invalid|unknown' <<<"$log" || fail "update-mime-database complains: $log"
grep -qxF "50:$type:*.morvane" "$mime/globs2" || fail "*.morvane is not $type: $(cat "$mime/globs2")"
grep -qxF "$type application/json" "$mime/subclasses" || fail "$type is not a kind of application/json"
grep -qxF "$type:org.morvane.Planner" "$mime/icons" || fail "$type does not show the planner's icon"
# A site saved under another name is still known by its first key.
grep -qF '"morvane_site"' "$mime/magic" || fail "no content match for a site document"

applications=$scratch/applications
mkdir -p "$applications"
cp "$data/org.morvane.Planner.desktop" "$applications/"
update-desktop-database "$applications" || fail "update-desktop-database failed"
grep -qxF "$type=org.morvane.Planner.desktop;" "$applications/mimeinfo.cache" ||
    fail "the planner's desktop entry does not open $type: $(cat "$applications/mimeinfo.cache")"
grep -q '^Exec=morvane-planner %f$' "$applications/org.morvane.Planner.desktop" ||
    fail "the desktop entry does not pass the file to morvane-planner"

grep -qF "<mediatype>$type</mediatype>" "$data/org.morvane.Planner.metainfo.xml" ||
    fail "the planner's metainfo does not provide $type"
finish

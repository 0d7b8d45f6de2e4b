#!/usr/bin/env bash
# Debian's package checker finds no error and no warning in the built package.
# Usage: lintian_test.sh PACKAGE_DIR
set -euo pipefail
package_dir=$1
log=$package_dir/lintian.log
status=0
lintian --fail-on error,warning --tag-display-limit 0 "$package_dir"/*.deb >"$log" 2>&1 || status=$?
grep -v 'running with root privileges' "$log" || true
exit "$status"

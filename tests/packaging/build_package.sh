#!/usr/bin/env bash
# Builds the Debian package from the build tree into PACKAGE_DIR, for the checks that follow.
# Usage: build_package.sh BUILD_DIR PACKAGE_DIR
set -euo pipefail
build=$1 package_dir=$2
rm -rf "$package_dir"
mkdir -p "$package_dir"
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$package_dir" >"$package_dir/cpack.log" 2>&1; then
    cat "$package_dir/cpack.log" >&2
    exit 1
fi
ls "$package_dir"/*.deb

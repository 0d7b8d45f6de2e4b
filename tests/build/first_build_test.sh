#!/usr/bin/env bash
# The README's commands configure a build folder made from nothing as a unity build, and leave a
# folder configured before as it is: a person who turned the unity build off for editing keeps
# building file by file.
# Usage: first_build_test.sh PREPARE_SCRIPT
source "$(dirname "$0")/../packaging/common.sh"
prepare=$(realpath "$1")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cat >CMakeLists.txt <<'PROJECT'
cmake_minimum_required(VERSION 3.25)
project(FirstBuild NONE)
option(MORVANE_UNITY_BUILD "" OFF)
PROJECT

# Configures build/ as ./run.sh and ./test.sh do and prints the cached unity setting.
configured_unity() {
    bash -c 'source "$1" && start_log configure && configure >/dev/null' configure "$prepare" ||
        fail "configuring failed: $(cat build/configure.log)"
    sed -n 's/^MORVANE_UNITY_BUILD:BOOL=//p' build/CMakeCache.txt
}

expect_equal "a fresh build folder" "$(configured_unity)" ON
expect_equal "the same folder configured again" "$(configured_unity)" ON
cmake -S . -B build -DMORVANE_UNITY_BUILD=OFF >/dev/null
expect_equal "a folder turned to file by file" "$(configured_unity)" OFF
finish

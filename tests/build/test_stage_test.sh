#!/usr/bin/env bash
# The test stage of ./test.sh and CI ends with ctest's summary line. On a failure the names of
# all failed tests come before it, even more than the shown end of the log holds, and the stage
# fails with ctest's status.
# Usage: test_stage_test.sh PREPARE_SCRIPT
source "$(dirname "$0")/../packaging/common.sh"
prepare=$(realpath "$1")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir project
cat >project/CMakeLists.txt <<'PROJECT'
cmake_minimum_required(VERSION 3.25)
project(Stage NONE)
enable_testing()
add_test(NAME passing COMMAND true)
if(FAILING GREATER 0)
  foreach(number RANGE 1 ${FAILING})
    add_test(NAME failing_${number} COMMAND sh -c "echo output of failing_${number}; false")
  endforeach()
endif()
PROJECT

# Prints what the stage shows, then its status on a line of its own.
stage_output() {
    cmake -S project -B "$1" -DFAILING="$2" >/dev/null
    bash -c 'source "$1" && start_log stage && run_tests "Tests" "$2"' stage "$prepare" "$1" 2>&1 &&
        echo "status 0" || echo "status $?"
}

output=$(stage_output passing 0)
[[ $output == "Tests ... done (log: build/stage.log)"* ]] || fail "no stage line: $output"
expect_equal "the end of a passing run" "$(tail -n 2 <<<"$output")" \
    $'100% tests passed, 0 tests failed out of 1\nstatus 0'

output=$(stage_output failing 60)
expect_equal "the end of a failing run" "$(tail -n 2 <<<"$output")" \
    $'2% tests passed, 60 tests failed out of 61\nstatus 8'
[[ $output == *"output of failing_"* ]] || fail "the failed tests' output is not shown: $output"
listed=$(sed -n '/^The following tests FAILED:$/,$p' <<<"$output" |
    grep -c ' - failing_[0-9]* (Failed)$' || true)
[ "$listed" -eq 60 ] || fail "$listed of the 60 failed tests are named: $output"
finish

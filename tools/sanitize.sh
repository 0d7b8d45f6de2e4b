#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-sanitize/ and
# runs every test there. Any report ends the process that made it, so its test fails.
# Extra arguments go to ctest (for example -R ui_ to run some tests only).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/prepare.sh

build="build-sanitize"
suppressions="$PWD/tools/sanitize-suppressions.txt"

# Test discovery runs the test programs while building, so the options hold for the build too.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# The leak checker's own record of each thread's dynamic TLS goes stale in some runs of the
# planner's PDF export and crashes its scan ("Tracer caught signal 11"); glibc's record of those
# blocks, on the heap, is scanned all the same, so leaks are still found without it.
export LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0:intercept_tls_get_addr=0"

start_log sanitize
install_packages tools/packages-run.txt tools/packages-test.txt
mapfile -t fresh < <(unity_when_fresh "$build")
# -O1 keeps the build and the tests quick while leaving the reports readable.
run_stage "Configure $build with the sanitizers" \
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DMORVANE_SANITIZE=ON "${fresh[@]}"
run_stage "Build everything with the sanitizers" cmake --build "$build" --parallel "$(nproc)"
run_tests "Tests under the sanitizers" "$build" -j2 "$@"

#!/usr/bin/env bash
# Installs every package, builds everything and runs every test, the web planner's too.
set -euo pipefail
cd "$(dirname "$0")"
source tools/prepare.sh
source tools/web.sh
start_log test
install_packages tools/packages-run.txt tools/packages-test.txt tools/packages-web.txt
configure -DBUILD_TESTING=ON -DMORVANE_BUILD_ESTIMATOR=ON -DMORVANE_BUILD_GUI=ON
build_targets everything
# The web planner's tests compare its figures with build/bin/morvane-estimate's, so they come
# after the build; before ctest, whose summary ends the output.
install_web_packages
build_web
run_stage "Web library tests" tools/test-wasm.sh
run_stage "Web unit tests" npm --prefix web run test:unit
run_stage "Web browser tests" npm --prefix web run test:browser
run_tests "Tests" build --parallel "$morvane_jobs"

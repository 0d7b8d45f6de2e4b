#!/usr/bin/env bash
# Installs every package, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source tools/prepare.sh
start_log test
install_packages tools/packages-run.txt tools/packages-test.txt
configure -DBUILD_TESTING=ON -DMORVANE_BUILD_ESTIMATOR=ON -DMORVANE_BUILD_GUI=ON
build_targets everything
run_tests "Tests" build --parallel "$morvane_jobs"
